/*
 * Drives the minimap through Lua, as scripts would, and checks the result in pixels, transforms
 * and logs. SetUp serves small maps from memory, loads and instantiates the prefab, and binds it
 * to the 6 by 3 map before a test adds ground or markers. Shown turns the picture back into text,
 * so a test can compare sprites and turns cell by cell. Script coordinates are row first and
 * column second, while the C++ cells have the column in x. The last tests check tile sheets, size
 * limits and the choice of shapes without that picture.
 */
#include "assets/loader/resource_loader.h"
#include "dungeon/minimap/mini_map.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "support/client/client_test.h"
#include "support/dungeon_content.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using namespace G7::Scene::MiniMap;
using Engine::RectTransform;
using testing::ElementsAre;
namespace Content = Testing::DungeonContent;

/// "T" is a trap on a blocked cell.
constexpr std::array<std::string_view, 3> kMap{"..#...", //
                                               "..T.##", //
                                               "###.#."};

class MiniMapTest : public Testing::ClientTest {
public:
    void SetUp() override {
        ClientTest::SetUp();
        const auto at = [](Vector2Int cell) { return At(At(kMap, cell.y), cell.x); };
        const auto block = [&](Vector2Int cell) { return at(cell) == '.' ? "" : Content::Blocked(cell); };
        // The trap map is the larger, and has one beyond the map's edge.
        const auto trap = [&](Vector2Int cell) {
            // The column is tested first, because column 6 lies beyond the text of kMap and must
            // not be looked up in it.
            return cell.x == 6 || at(cell) == 'T' ? "<Trap><Position>" + Content::Cell(cell) +
                                                        "</Position><Type>1</Type><ID>1</ID></Trap>"
                                                  : "";
        };
        StartLoader(
            {{"ui", Content::MiniMapFiles()},
             {"maps",
              {{"cave_block.xml", Content::MapFile("BlockingMapType", "cave", {6, 3}, block)},
               {"cave_trap.xml", Content::MapFile("TrapMapType", "cave", {7, 3}, trap)},
               {"wide_block.xml", Content::MapFile("BlockingMapType", "wide", {300, 300}, Nothing)},
               {"wide_trap.xml", Content::MapFile("TrapMapType", "wide", {1, 1}, Nothing)},
               {"long_block.xml", Content::MapFile("BlockingMapType", "long", {2048, 1}, Nothing)},
               {"long_trap.xml", Content::MapFile("TrapMapType", "long", {1, 1}, Nothing)},
               {"tall_block.xml", Content::MapFile("BlockingMapType", "tall", {1, 2049}, Nothing)}}}});
        const auto [handle, source] = Assets::ResourceLoader::LoadAssetSync<SceneObject>("ui", "minimap");
        // The lease keeps the loaded prefab's bundle in use for the whole test. It is a member so
        // that a test can release it early and check that the bundles are let go.
        lease = Assets::AssetLease(handle);
        Engine::Instantiate(*source);
        RunLua(R"(map = Quarlow.G7.Scene.MiniMap.MiniMap.GetMiniMap(Engine.SceneObject.Find("minimap"))
                  map:Init("maps", "cave", {})
                  map:InitSprite(1, "ui", "in1")
                  map:InitSprite(2, "ui", "out2"))");
    }

    static std::string Nothing(Vector2Int) { return ""; }
    static SceneObject& Part(std::string_view path) { return *SceneObject::Find("minimap")->FindChild(path); }
    static Engine::RawImage& Picture() { return *Part("Picture").GetComponent<Engine::RawImage>(); }

    /// Each cell as its sprite's set ("i" or "o"), its number and its clockwise quarter turns.
    static std::vector<std::string> Shown() {
        const Engine::Image image = Picture().texture->ReadPixels();
        // Six by three cells of 8 by 8 pixels. The sampling below depends on this size.
        EXPECT_EQ((Vector2Int{image.Width(), image.Height()}), (Vector2Int{48, 24}));
        std::vector<std::string> rows(3);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 6; ++col) {
                std::string cell = "...";
                int turns = 0;
                // The corners are visited clockwise from the top left, and the corner that holds
                // the red mark tells how far the sprite was turned. A cell with no such corner
                // stays "...". So "i31" is sprite 3 of the inner set after one quarter turn.
                for (const auto [x, y] : {Vector2Int{0, 0}, {7, 0}, {7, 7}, {0, 7}}) {
                    // Image rows count from the bottom, while map rows count from the top. Row 2
                    // with y = 7 reads 23 - 16 - 7 = 0, the lowest line.
                    if (const Color32 pixel = image.At(col * 8 + x, 23 - row * 8 - y); pixel.r == 255) {
                        cell = Format("{0}{1:X}{2}", pixel.b > 0 ? 'o' : 'i', int{pixel.g}, turns);
                    }
                    ++turns;
                }
                At(rows, row) += (col > 0 ? " " : "") + cell;
            }
        }
        return rows;
    }

    Assets::AssetLease lease;
};

TEST_F(MiniMapTest, ThePicturesShowTheRoadsAndWhatIsRevealed) {
    // Cell (0, 0) is in both lists and is drawn as inner ground. The blocked cell (0, 2) draws
    // nothing, and (9, 9) outside the map is passed over without a log line.
    RunLua(
        "map:InitDynamicGround({{0, 0}, {0, 2}, {9, 9}}, {{0, 0}, {0, 1}}) map:GenerateMiniMap() map:SetMiniMapRT(true)");
    // The full picture shows each road as inner, whatever is revealed. The trap at row 1, column 2
    // counts as road although its cell is blocked.
    EXPECT_THAT(Shown(), ElementsAre("i31 i32 ... i21 i41 i13", //
                                     "i30 i63 i41 i52 ... ...", //
                                     "... ... ... i10 ... i00"));
    RunLua("map:SetMiniMapRT(false)");
    // Revealed cells keep the shape they have in the full picture, although their other neighbours
    // are still hidden.
    EXPECT_EQ(Shown().front(), "i31 o32 ... ... ... ...");
    const auto drawn = Picture().texture->Contents();
    // Drawing again without a change must give the same pixels.
    RunLua("map:SetMiniMapRT(false)");
    EXPECT_EQ(Picture().texture->Contents(), drawn);
    EXPECT_FALSE(appLog.Has("coord"));

    // Inner ground replaces outer, as at (0, 1), but outer does not replace inner: (0, 0) and (2,
    // 3) stay inner. A repeated cell does no harm, and here a cell outside the map does log a
    // warning.
    RunLua(R"(map:SetDynamicGround({{0, 1}, {2, 3}, {2, 3}, {3, 0}}, {{0, 0}, {1, 2}, {2, 0}})
              map:SetDynamicGround({{2, 3}}, {{2, 3}, {1, 2}})
              map:SetMiniMapRT(false))");
    EXPECT_THAT(Shown(), ElementsAre("i31 i32 ... ... ... ...", //
                                     "... ... o41 ... ... ...", //
                                     "... ... ... i10 ... ..."));
    EXPECT_TRUE(appLog.Has("[Warn] MiniMap: coord : 3,0 is not in the map : maps cave"));
    Step();
    const Ref<SceneObject> sheet = Engine::Scenes::Active().Roots().back();
    // Counted after a frame has passed: one tile is left for each of the four cells shown, and the
    // outer tile once at (0, 1) is gone.
    EXPECT_EQ(sheet->ChildCount(), 4);

    Destroy(SceneObject::Find("minimap"));
    // The sheet is a root of its own, so it goes only if the minimap takes it along. The lease has
    // to be dropped as well before the bundles can count as released.
    lease.Reset();
    Step(2);
    EXPECT_FALSE(sheet);
    EXPECT_EQ(Engine::TexturePool::OutCount(), 0);
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(MiniMapTest, TwoMinimapsDoNotSeeEachOthersTiles) {
    // The copy reveals and draws (0, 0) first. If the two shared tiles, that cell would appear in
    // the first map's picture, which has revealed nothing.
    Lua().SetGlobal("copy", Engine::Instantiate(*SceneObject::Find("minimap")));
    RunLua(R"(local other = copy:GetComponent("MiniMap")
              other:Init("maps", "cave")
              other:InitDynamicGround({{0, 0}})
              other:GenerateMiniMap()
              map:GenerateMiniMap()
              map:SetMiniMapRT(false))");
    EXPECT_EQ(Shown().front(), "... ... ... ... ... ...");
}

TEST_F(MiniMapTest, FoggedMarkersHideInTheFullViewAwayFromInnerGround) {
    // Adding id 7 a second time must not make a second marker, as the child count below shows.
    RunLua(R"(map:InitDynamicGround({{1, 3}}, {{0, 0}}) map:GenerateMiniMap()
              map:AddObject(7, 2, 2, 5, true) map:AddObject(7, 2, 0, 0, true) map:MoveActor(1, 2))");
    Step();
    ASSERT_EQ(Part("Container/Fog").ChildCount(), 1);
    const Ref<SceneObject> marker = Part("Container/Fog").Child(0);
    EXPECT_EQ(RectTransform::Of(*marker)->SizeDelta(), (Vector2{2, 2}));
    // A position is the middle of its cell: column 2 gives 2 * 8 + 4 = 20, and row 1 gives -(1 * 8
    // + 4) = -12.
    EXPECT_EQ(Part("Container/Player").GetTransform().LocalPosition(), (Vector3{20, -12, 0}));

    // The steps build on one another, so their order matters. In the full view the fogged marker
    // shows at (0.5, 2.5), which counts as the inner cell (1, 3), and hides away from it. Taking
    // it out of the fog shows it wherever it is.
    const std::pair<const char*, bool> steps[] = {{"", true},
                                                  {"map:SetFullScreen() map:HandleAllObjectVisible()", false},
                                                  {"map:MoveObject(7, 0.5, 2.5)", true},
                                                  {"map:MoveObject(7, 2.5, 5.5)", false},
                                                  {"map:SetObjectInOrOutFog(7, false)", true}};
    for (const auto& [script, shown] : steps) {
        RunLua(script);
        EXPECT_EQ(marker->ActiveSelf(), shown) << script;
    }
    // Markers move by fractions of a cell: 5.5 * 8 + 4 = 48 across and 2.5 * 8 + 4 = 24 down.
    EXPECT_LT(Distance(marker->GetTransform().LocalPosition(), {48, -24, 0}), 1e-3F);

    // The first add fails on a row below zero and logs it, the second raises an error for its
    // type. Neither leaves an object behind, so removing id 8 finds none.
    RunLua(
        "map:AddObject(8, 2, -0.1, 3) assert(not pcall(map.AddObject, map, 8, 3, 0, 0)) map:RemoveObject(8)");
    EXPECT_TRUE(appLog.TakeError("coord : -0.1,3 is not in the map : maps cave"));
    EXPECT_TRUE(appLog.TakeError("dose not have object with id 8"));
    // The marker is destroyed behind the minimap's back. The calls that follow must get by without
    // it and log the loss.
    DestroyImmediate(marker);
    RunLua("map:SetSmall() map:MoveObject(7, 0, 0) map:RemoveObject(7) map:HandleAllObjectVisible()");
    EXPECT_TRUE(appLog.TakeError("game object with id : 7 has been delete"));
}

TEST_F(MiniMapTest, ViewsScaleTheMapAndNotItsMarkers) {
    RunLua(R"(map:GenerateMiniMap() map:InitNavImage(2) map:SetFullScreen() map:AddObject(1, 2, 0, 0, false)
              assert(map.IsFullScreen and map.GroundRowCount == 3 and map.GroundRowColCount.y == 6))");
    const Transform& container = Part("Container").GetTransform();
    const Transform& marker = Part("Container/Clear/marker").GetTransform();
    const RectTransform& picture = *RectTransform::Of(Part("Picture"));
    // The full view is 890 wide and the map 48 pixels, and the wider side sets the scale for both
    // axes.
    constexpr float kScale = 890.0F / 48;
    EXPECT_EQ(container.LocalScale(), (Vector3{kScale, kScale, 1}));
    // The marker lies under the scaled container, so its own scale must cancel the container's.
    EXPECT_EQ(marker.LossyScale(), Vector3::One());
    EXPECT_EQ(picture.SizeDelta(), (Vector2{48, 24}));
    // The middle of the view, 445, is placed over row 1.5 and column 3, half the map's counts: 3 *
    // 8 + 4 = 28 and 1.5 * 8 + 4 = 16 pixels, both scaled.
    EXPECT_LT(Distance(picture.LocalPosition(), {445 - 28 * kScale, -445 + 16 * kScale, 0}), 1e-3F);
    EXPECT_EQ(Part("Container/NavImage2").Parent(), container.OwnerRef());

    // The ratio also gives rows first, so it becomes a scale of 5 across and 2 down. The small
    // view is 400 a side and holds 400 / (8 * 2) = 25 rows and 400 / (8 * 5) = 10 columns.
    RunLua("map.RowColRatio = Engine.Vector2(2, 5) map:SetSmall() map:SetCenter(0, 3)"
           "assert(map.RowColCountInSmall == Engine.Vector2(25, 10))");
    EXPECT_EQ(container.LocalScale(), (Vector3{5, 2, 1}));
    EXPECT_EQ(marker.LossyScale(), Vector3::One());
    EXPECT_EQ(container.LocalPosition(), (Vector3{200 - 28 * 5, -200 + 4 * 2, 0}));
    // In parts of the map, with the view centred on the middle of row 0 and column 3. Its left
    // edge is at 3.5 - 5 = -1.5 columns. Its lower edge is 0.5 + 12.5 = 13 rows from the top,
    // which is 3 - 13 = -10 from the bottom.
    EXPECT_EQ(Picture().uvRect, (Rect{-1.5F / 6, -10.0F / 3, 10.0F / 6, 25.0F / 3}));
}

TEST_F(MiniMapTest, AnAddedRoadReshapesItsNeighbours) {
    Grid<bool> roads(2, 1);
    TileSheet sheet({"Sheet", "Eye", "Tile", {}, 0}, {{8, 8}, {2, 2}, nullptr}, {2, 1}, {});
    EXPECT_TRUE(sheet.AddRoad({0, 0}, roads, {}));
    // The result tells whether a road was added, so a cell that already has one answers false.
    EXPECT_FALSE(sheet.AddRoad({0, 0}, roads, {}));
    EXPECT_TRUE(sheet.AddRoad({1, 0}, roads, {}));
    const SceneObject& root = *Engine::Scenes::Active().Roots().back();
    ASSERT_EQ(root.ChildCount(), 2);
    // The first tile stood alone and became an end piece when its neighbour arrived. A turn of -90
    // degrees reads back as 270.
    EXPECT_NEAR(root.Child(0).GetTransform().LocalEulerAngles().z, 270, 1e-3);
}

TEST_F(MiniMapTest, AMapIsBoundOnlyByWhatATextureHolds) {
    // The long map is 2048 * 8 = 16384 pixels, exactly the limit, and must still work. The tall
    // one, at 2049 * 8 = 16392, is the first size to be refused.
    for (const auto& [name, size] : {std::pair("wide", Vector2Int{2400, 2400}), {"long", {16384, 8}}}) {
        RunLua(Format(R"(map:Init("maps", "{0}") map:GenerateMiniMap() map:SetMiniMapRT(true))", name));
        EXPECT_EQ((Vector2Int{Picture().texture->Width(), Picture().texture->Height()}), size) << name;
    }
    EXPECT_THAT([&] { RunLua(R"(map:Init("maps", "tall"))"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(
                    R"(map "tall_block" has 1 x 2049 cells of 8 x 8 pixels, and a minimap's )"
                    "picture has at most 16384 pixels a side")));
    // The refused Init must leave the component usable, so drawing again must not throw.
    RunLua(R"(map:GenerateMiniMap())");
}

TEST_F(MiniMapTest, ATileOfLessThanAPixelIsRefusedByName) {
    // The last case has a valid width beside the lowest int as height, so the height alone must
    // cause the refusal.
    for (const char* const fields :
         {R"("tileWidth": 0)", R"("tileHeight": -8)", R"("tileWidth": 8, "tileHeight": -2147483648)"}) {
        EXPECT_THAT(
            [&] {
                Engine::ReadObject(
                    Format(R"({{"components": {{"Quarlow.G7.Scene.MiniMap.MiniMap": {{{0}}}}}}})", fields));
            },
            testing::ThrowsMessage<Engine::ContentError>(
                testing::HasSubstr(R"(, and a tile of the pictures has at least 1 pixel a side)")))
            << fields;
    }
}

TEST(AutotilingTest, EveryNeighbourhoodHasOneOf47Shapes) {
    std::set<std::pair<int, float>> shapes;
    // The nine bits fill a 3 by 3 grid, so each neighbourhood of the middle cell occurs, with the
    // middle both road and not. They fold to 47 because a corner matters only where both sides
    // next to it are roads.
    for (int bits = 0; bits < 512; ++bits) {
        const auto roads = Grid<bool>::Generate(
            3, 3, [bits](Vector2Int cell) { return (bits >> (cell.x * 3 + cell.y) & 1) != 0; });
        const TileShape shape = ShapeOf(ShapeValue(roads, {1, 1}));
        shapes.emplace(shape.sprite, shape.rotation);
    }
    EXPECT_EQ(shapes.size(), 47U);
    const Grid<bool> full(3, 3, true);
    // Neighbours beyond the grid count as no road, so a corner cell has three: 16 + 32 + 64 = 112
    // here, and 64 + 128 + 1 = 193 below.
    EXPECT_EQ(ShapeValue(full, {2, 0}), 112);
    EXPECT_EQ(ShapeValue(full, {2, 2}), 193);
    // 215 is 255 without 8 and 32: roads on the four sides, with two corners missing.
    EXPECT_EQ(ShapeOf(215).sprite, 11);
    EXPECT_EQ(ShapeOf(215).rotation, -270);
}

} // namespace
