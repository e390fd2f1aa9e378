/*
 * Checks the loaders that turn map XML into grids of blocked cells, tiles, traps and events.
 * Sample documents are loaded either from a bundle through RoomLoader or directly through
 * LoadText, and the tests then ask for single cells, cropped copies or the combined document's
 * fields. The second half covers input that is broken, very large or randomly mutated, which has
 * to end in a FormatError or a usable map. The small coordinates in the samples are chosen so that
 * offsets and cropping give distinct results.
 */
#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "scene/maps/interactive_map_loader.h"
#include "scene/maps/map_xml.h"
#include "scene/maps/room_loader.h"
#include "scene/maps/trap_map_loader.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow::G7::Scene::MapLoader {
namespace {

using Map::Generator::Room;
using testing::ElementsAre;
using testing::HasSubstr;
using MapLoaderTest = Testing::ClientTest;

// The spaces around 12 and the plus sign before 9 must be accepted as numbers. The outside region
// starts at negative coordinates, and the inside one holds the points that decide the cropping.
constexpr const char* kRoom = R"(<?xml version="1.0"?><BlockingMapType>
  <Name>hall</Name><Size><width> 12 </width><height>+9</height></Size>
  <Region name="outside">
    <Size><width>12</width><height>9</height></Size><Position><x>-2</x><z>-1</z></Position>
  </Region>
  <Region name="inside">
    <Size><width>9</width><height>8</height></Size><Position><x>1</x><y>0.5</y><z>1</z></Position>
    <Point Type="true"><x>3</x><z>2</z></Point><Point Type="0"><x>8</x><z>6</z></Point>
    <Door Direction="S">
      <Center><x>5</x><z>6</z></Center><Corners TileType="edge"><x>4</x><z>6</z></Corners>
    </Door>
  </Region>
</BlockingMapType>)";

// Only the last region counts: the tile called "forgotten" must not turn up in the loaded grid.
constexpr const char* kTiles = R"(<TileMapType><Size><width>10</width><height>8</height></Size>
  <Region><Point><Position><x>0</x><z>0</z></Position><Type>forgotten</Type></Point></Region>
  <Region>
    <Point><Position><x>2</x><z>2</z></Position><Type>ground_05</Type><GroundType>3</GroundType></Point>
    <Point><Position><x>4</x><z>3</z></Position><Type>ground_06</Type></Point>
  </Region>
</TileMapType>)";

// The document's size of 1 x 1 is smaller than its region on purpose; the trap is checked against
// the region's 10 x 10.
constexpr const char* kTraps =
    R"(<TrapMapType><Name>cellar</Name><Size><width>1</width><height>1</height></Size>
  <Region><Size><width>10</width><height>10</height></Size><Position><x>5</x><z>5</z></Position>
    <Trap><Position><x>6</x><z>7</z></Position><Type>2</Type><ID>40</ID></Trap>
  </Region>
</TrapMapType>)";

// Two events on the same cell, which must both be kept, in this order.
constexpr const char* kEvents = R"(<InteractiveMapType><Size><width>4</width><height>4</height></Size>
  <Point><Position><x>1</x><z>2</z></Position><Type>20001</Type></Point>
  <Point><Position><x>1</x><z>2</z></Position><Type>30002</Type></Point>
</InteractiveMapType>)";

void LoadText(MapLoaderBase& loader, std::string text) {
    const auto asset = Engine::MakeAsset<Engine::TextAsset>(std::move(text));
    // Error messages have to contain this name, which the tests for broken documents look for.
    asset->SetName("cave_block");
    loader.Load(*asset);
}

TEST_F(MapLoaderTest, ARoomIsCroppedAndItsBundleIsGivenBack) {
    StartLoader({{"rooms", {{"hall_block.xml", kRoom}, {"hall_tile.xml", kTiles}}}});
    {
        Map::Generator::RoomLoader loader;
        EXPECT_THROW(loader.CopyBlockingMapTo(), InvalidOperation);
        // Loads the same map twice, so the bundle has to be given back for a repeated load as
        // well.
        loader.LoadBlockingMap("rooms", "hall_block");
        const Room room = loader.LoadBlockingMap("rooms", "hall_block");
        EXPECT_EQ(room.Type, "hall");
        // The box around the inside region's points (3, 2) and (8, 6): 8 - 3 + 1 = 6 wide and 6 -
        // 2 + 1 = 5 high.
        EXPECT_EQ(room.Area, (RectInt{3, 2, 6, 5}));
        // Direction "S" in the document becomes B. Its centre (5, 6) less the crop's corner (3, 2)
        // is (2, 4), and the corner tile (4, 6) becomes (1, 4) likewise.
        EXPECT_EQ(room.GetDoor(Room::Direction::B), (Vector2Int{2, 4}));
        EXPECT_EQ(room.GetAllDoors().at(0).corners.At({1, 4}), "edge");
        // Cell (0, 0) is the point (3, 2) with Type "true", and (5, 4) is the point (8, 6) with
        // Type "0".
        EXPECT_FALSE(loader.CopyBlockingMapTo()(0, 0));
        EXPECT_TRUE(loader.CopyBlockingMapTo()(5, 4));
        // The outside region starts at (-2, -1), so its map is shifted by (2, 1) against the
        // room's coordinates.
        EXPECT_EQ(loader.CopySurroundingMapTo().offset, (Vector2Int{2, 1}));
        EXPECT_EQ(loader.CopySurroundingMapTo().map->Width(), 12);

        const Grid<TileName> tiles = loader.LoadTileMap("rooms", "hall_tile");
        // The tiles at (2, 2) and (4, 3) span 3 x 2 cells, and the first of them becomes (0, 0).
        EXPECT_EQ(Vector2Int(tiles.Width(), tiles.Height()), Vector2Int(3, 2));
        EXPECT_EQ(tiles(0, 0), "ground_05");
        EXPECT_THAT([&] { loader.LoadTileMap("rooms", "absent"); },
                    testing::ThrowsMessage<Error>(HasSubstr("absent")));
    }
    // Discards what the failed load logged.
    appLog.TakeErrors();
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(MapLoaderTest, UncroppedMapsAnswerByCell) {
    BlockingMapLoader blocking(false);
    LoadText(blocking, kRoom);
    EXPECT_EQ(blocking.Height(), 9);
    // These answers fit a grid that starts at the inside region's position (1, 1): the point (3,
    // 2) is then cell (2, 1), and x = 11 lies beyond the region's width of 9.
    EXPECT_FALSE(blocking.Get(2, 1));
    EXPECT_TRUE(blocking.Get(3, 2));
    EXPECT_THROW(blocking.Get(11, 0), IndexOutOfRange);

    TileMapLoader tiles(false);
    LoadText(tiles, kTiles);
    EXPECT_EQ(tiles.Get(2, 2).GroundType, 3);
    EXPECT_FALSE(tiles.Get(0, 0).Type);

    TrapMapLoader traps;
    // Asking before a load raises, whereas an empty cell in a loaded map merely gives an empty
    // result.
    EXPECT_THROW(traps.GetTrapInfoKeyList(), InvalidOperation);
    LoadText(traps, kTraps);
    EXPECT_EQ(traps.Name(), "cellar");
    EXPECT_EQ(traps.GetTrapInfo(6, 7)->ID, 40);
    EXPECT_FALSE(traps.GetTrapInfo(1, 2));
    EXPECT_THAT(*traps.GetTrapInfoKeyList(), ElementsAre(Vector2Int{6, 7}));
}

TEST_F(MapLoaderTest, AnEventMapSharesItsLoadersCellsAndCanBeMuted) {
    InteractiveMapLoader loader;
    // Taken before the load on purpose: the cells loaded afterwards must show up in it.
    Map::EventMap events = loader.GetEventMap();
    LoadText(loader, kEvents);
    const Vector2Int cell{1, 2};
    EXPECT_THAT(*events[cell], ElementsAre("20001", "30002"));

    // Muting one event silences the whole cell, including the 20001 that shares it.
    EXPECT_TRUE(events.MuteEvent("30002"));
    EXPECT_FALSE(events[cell]);
    // Lifts the first mute and then mutes the cell itself, so the next check tests the second kind
    // alone.
    EXPECT_TRUE(events.UnmuteEvent("30002") && events.MutePoint(cell));
    EXPECT_FALSE(events[cell]);
    events.AddEvent({0, 0}, "added");
    EXPECT_THAT(*loader.Get(0, 0), ElementsAre("added"));
}

TEST(MapXmlTest, TheCombinedDocumentHoldsPropsAndRandomItems) {
    const auto map = ReadMapXml<MapType>("Map", R"(<Map>
      <BlockingMap><Name>hall</Name></BlockingMap>
      <PropMap><Region name="floor"><Point>
        <Position><x>1</x><y>0.5</y><z>2</z></Position>
        <Prop Name="left"><Type>barrel</Type><Offset><yOffset>-0.25</yOffset></Offset></Prop><Prop/>
      </Point></Region></PropMap>
      <RandomItemMap><Region defaultType="coin"><Point><Type>gem</Type></Point></Region></RandomItemMap>
    </Map>)");
    EXPECT_EQ(map.BlockingMap.value().Name, "hall");
    EXPECT_FALSE(map.TileMap || map.TrapMap || map.InteractiveMap);

    const PropPointType& point = map.PropMap.value().Region.at(0).Point.at(0);
    EXPECT_EQ(point.Position.value().y, 0.5F);
    EXPECT_EQ(point.Prop.at(0).Name, "left");
    EXPECT_EQ(point.Prop.at(0).Type, "barrel");
    EXPECT_EQ(point.Prop.at(0).Offset.value().xOffset, 0);
    EXPECT_EQ(point.Prop.at(0).Offset.value().yOffset, -0.25F);
    EXPECT_FALSE(point.Prop.at(1).Offset);

    const TileRegionType& items = map.RandomItemMap.value().Region.at(0);
    EXPECT_EQ(items.defaultType, "coin");
    EXPECT_EQ(items.Point.at(0).Type, "gem");
}

TEST_F(MapLoaderTest, BrokenDocumentsRaiseAndNameTheAsset) {
    // Each entry holds the text to replace, its replacement and a part of the expected message.
    // The replacement has to apply throughout the document, or renaming "Region" would only leave
    // tags that do not match. -2147483648 is the smallest 32-bit integer, where subtracting a
    // positive position would overflow.
    const std::array<const char*, 3> cases[] = {
        {"</Region>", "</Regoin>", "at byte"},
        {"BlockingMapType", "TileMapType", "root element"},
        {"Region", "Zone", "<Region> is missing"},
        {"Corners", "Edges", "<Corners> is missing"},
        {"\"S\"", "\"Q\"", "Direction"},
        {"<x>8</x>", "<x>8.5</x>", "no 32-bit integer"},
        {"<x>8</x>", "<x>80</x>", "outside a grid"},
        {"<x>8</x>", "<x>-2147483648</x>", "out of range"},
        {"<width>9<", "<width>-9<", "out of range"},
        {"<width>9<", "<width>99999999<", "cannot have"},
    };
    for (const auto& [good, bad, message] : cases) {
        // A new loader for each case, so that nothing carries over from the one before.
        BlockingMapLoader loader(false);
        const std::string text = Replace(kRoom, good, bad);
        EXPECT_THAT([&] { LoadText(loader, text); }, testing::ThrowsMessage<FormatError>(testing::AllOf(
                                                         HasSubstr("cave_block"), HasSubstr(message))));
    }
}

/// A document of that root whose regions each declare the largest grid and hold one item.
std::string LargeRegions(std::string_view root, int regions, std::string_view item) {
    const std::string size = "<Size><width>2048</width><height>2048</height></Size>";
    std::string text = Format("<{0}>{1}", root, size);
    for (int i = 0; i < regions; ++i) {
        text += Format("<Region>{0}<Position><x>0</x><z>0</z></Position>", size);
        // Puts the item of region i on cell (i, i), so the cells reveal which region a loader
        // kept.
        text += Replace(item, "@", Format("<Position><x>{0}</x><z>{0}</z></Position>", i));
        text += "</Region>";
    }
    return text + Format("</{0}>", root);
}

TEST_F(MapLoaderTest, OnlyWhatIsUsedOfADeclaredSizeIsBuilt) {
    TileMapLoader tiles(false);
    // Fifty regions of 2048 x 2048 declare over 209 million cells, but only the last region is
    // kept, and in it a single tile is set.
    LoadText(tiles, LargeRegions("TileMapType", 50, "<Point>@<Type>ground_05</Type></Point>"));
    EXPECT_EQ(tiles.Get(49, 49).Type, "ground_05");
    EXPECT_FALSE(tiles.Get(48, 48).Type);
    // The declared size still sets the limits, even though most of the cells were not built.
    EXPECT_THROW(tiles.Get(2048, 0), IndexOutOfRange);

    TrapMapLoader traps;
    LoadText(traps, LargeRegions("TrapMapType", 50, "<Trap>@<Type>1</Type><ID>2</ID></Trap>"));
    EXPECT_TRUE(traps.Get(49, 49));
    EXPECT_FALSE(traps.Get(48, 48));
    EXPECT_THROW(traps.Get(-1, 0), IndexOutOfRange);
    EXPECT_THAT(*traps.GetTrapInfoKeyList(), ElementsAre(Vector2Int{49, 49}));

    BlockingMapLoader blocking(false);
    LoadText(blocking, LargeRegions("BlockingMapType", 1, ""));
    // Cells that no point mentions are true, so an empty region is filled to its last corner.
    EXPECT_TRUE(blocking.Get(2047, 2047));
    const auto refused = testing::ThrowsMessage<FormatError>(
        testing::AllOf(HasSubstr("cave_block"), HasSubstr("2048 x 2048 cells in all")));
    // Blocking maps count the cells of their regions together, so a second region of the largest
    // size goes over the total.
    EXPECT_THAT([&] { LoadText(blocking, LargeRegions("BlockingMapType", 2, "")); }, refused);

    const std::string outside = Replace(kTraps, "<x>6</x>", "<x>16</x>");
    EXPECT_THAT([&] { LoadText(traps, outside); },
                testing::ThrowsMessage<FormatError>(HasSubstr("outside a grid of 10 x 10")));
}

TEST_F(MapLoaderTest, MutatedDocumentsLoadOrRaise) {
    BlockingMapLoader blocking(true);
    TileMapLoader tiles(true);
    TrapMapLoader traps;
    InteractiveMapLoader events;
    const std::pair<MapLoaderBase*, std::string> subjects[] = {
        {&blocking, kRoom}, {&tiles, kTiles}, {&traps, kTraps}, {&events, kEvents}};
    const std::string pieces[] = {"", "-", "9", "2147483647", "<", "/>", "\"", std::string(1, '\0')};

    // A fixed seed makes a failing round repeatable.
    Random random(1);
    for (int round = 0; round < 4000; ++round) {
        // Copies the pair, so each round mutates the intact document, while the loaders live on
        // and must cope with a load that follows a refused one.
        auto [loader, text] = subjects[round % 4];
        // Picks the place just after a tag's end. The samples end in '>', so the search finds one
        // from any start, and the place is at most the text's length, which replace accepts.
        const std::size_t place = text.find('>', random.Next(static_cast<int>(text.size()))) + 1;
        text.replace(place, random.Next(3), pieces[random.Next(8)]);
        // Only FormatError is caught; an exception of another type fails the test.
        try {
            LoadText(*loader, text);
        } catch (const FormatError&) { // NOLINT(bugprone-empty-catch): a refusal is a right outcome.
        }
    }
}

} // namespace
} // namespace Quarlow::G7::Scene::MapLoader
