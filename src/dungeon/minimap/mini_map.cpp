/*
 * Shows a map as two pictures, the roads and the revealed ground, with markers laid over them.
 * Init loads the road grid and clears what belonged to the previous map, the other Init calls fill
 * in sprites, fog and ground, GenerateMiniMap draws the pictures, and SetMiniMapRT then chooses
 * which one is seen. SetSmall and SetFullScreen set the scale of the view, which the markers undo
 * for themselves. Callers give a row and a column, but grids and places here hold the column as x
 * and the row as y.
 */
#include "dungeon/minimap/mini_map.h"

#include "assets/loader/resource_loader.h"
#include "core/log/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/maps/trap_map_loader.h"

namespace Quarlow::G7::Scene::MiniMap {
namespace {

using Engine::RectTransform;
using Engine::Sprite;

constexpr std::string_view kTag = "MiniMap";
constexpr std::string_view kNotInMap = "coord : {0},{1} is not in the map : {2} {3}";
// The key in sprites_ of the sprite that the actor's marker shows.
constexpr int kActorType = 1;

constexpr TileSheet::Style kRoadStyle{"Temp Static Root", "Temp Camera Root", "Ground", {}, 0};
constexpr TileSheet::Style kGroundStyle{"Temp Dynamic Ground Root",
                                        "Temp Dynamic Ground Camera Root",
                                        "Dynamic Ground Tile",
                                        {-9999, -9999, -9999},
                                        24};

/// Each cell is a tile of `tileSize` pixels in the pictures, which are textures.
Grid<bool> LoadRoads(const std::string& assetBundle, const std::string& assetName, Vector2Int tileSize) {
    MapLoader::BlockingMapLoader blocks(false);
    blocks.Load(assetBundle, assetName + "_block");
    // Widened to 64 bits, because the product of two ints could overflow before it is compared.
    if (std::int64_t{blocks.Width()} * tileSize.x > Engine::Image::kMaxSize ||
        std::int64_t{blocks.Height()} * tileSize.y > Engine::Image::kMaxSize) {
        throw FormatError(Format("map \"{0}_block\" has {1} x {2} cells of {3} x {4} pixels, and a minimap's "
                                 "picture has at most {5} pixels a side",
                                 assetName, blocks.Width(), blocks.Height(), tileSize.x, tileSize.y,
                                 Engine::Image::kMaxSize));
    }
    Grid<bool> roads = blocks.CopyTo();

    MapLoader::TrapMapLoader traps;
    traps.Load(assetBundle, assetName + "_trap");
    // A trap's cell counts as road even where the block map says otherwise. A missing list is
    // taken as an empty one.
    for (const Vector2Int cell : traps.GetTrapInfoKeyList().value_or(std::vector<Vector2Int>())) {
        if (roads.Contains(cell)) {
            roads[cell] = true;
        }
    }
    return roads;
}

Vector2 SpriteSize(const TileSet& set) {
    // The first sprite speaks for the whole set, so the sprites of a set need the same size.
    return set.front()->PixelRect().Size();
}

RectTransform& RectOf(const SceneObject& object) {
    return *RectTransform::Of(object);
}

void ShowSprite(const SceneObject& marker, const AssetRef<Sprite>& sprite) {
    marker.GetComponent<Engine::UIImage>()->sprite = sprite;
    RectOf(marker).SetSizeDelta(sprite->PixelRect().Size());
}

} // namespace

Description<MiniMap> MiniMap::Describe() {
    return Engine::Declare<MiniMap, Component>("Quarlow.G7.Scene.MiniMap.MiniMap")
        .Field("containerRoot", &MiniMap::containerRoot_)
        .Field("staticRoot", &MiniMap::staticRoot_)
        .Field("dynamicRoot", &MiniMap::dynamicRoot_)
        .Field("dynamicVisibleRoot", &MiniMap::dynamicVisibleRoot_)
        .Field("navImageRootTransform", &MiniMap::navImageRootTransform_)
        .Field("actorTransform", &MiniMap::actorTransform_)
        .Field("objectTemplate", &MiniMap::objectTemplate_)
        .Field("navImageTemplate", &MiniMap::navImageTemplate_)
        .Field("smallSize", &MiniMap::smallSize_)
        .Field("fullScreenSize", &MiniMap::fullScreenSize_)
        .Field("tileWidth", &MiniMap::tileWidth_)
        .Field("tileHeight", &MiniMap::tileHeight_)
        .Field("rowRatio", &MiniMap::rowRatio_)
        .Field("colRatio", &MiniMap::colRatio_)
        .Field("groundTileSprites", &MiniMap::groundTileSprites_)
        .Field("outGroundTileSprites", &MiniMap::outGroundTileSprites_)
        .Field("dynamicGroundMaterial", &MiniMap::dynamicGroundMaterial_)
        .Field("dynamicGroundRTMaterial", &MiniMap::dynamicGroundRTMaterial_)
        .Field("warFogVisibleRootTransform", &MiniMap::warFogVisibleRootTransform_)
        .Field("warFogRootTransform", &MiniMap::warFogRootTransform_)
        .Field("warFogMaskTransform", &MiniMap::warFogMaskTransform_)
        .Field("warFogVisible", &MiniMap::warFogVisible_)
        .Field("warFogVisibleTileSprites", &MiniMap::warFogVisibleTileSprites_)
        .Field("wafFogVisibleMaterial", &MiniMap::wafFogVisibleMaterial_)
        .Field("miniMapFogVisibleBlitMaterial", &MiniMap::miniMapFogVisibleBlitMaterial_)
        .Field("tileColCountPerWarFog", &MiniMap::tileColCountPerWarFog_)
        .Field("tileRowCountPerWarFog", &MiniMap::tileRowCountPerWarFog_)
        .AfterLoad(&MiniMap::Validate);
}

void MiniMap::Validate() {
    // Both sides are divisors in RowColCountInSmall and ViewScale, so neither may be zero.
    if (tileWidth_ < 1 || tileHeight_ < 1) {
        throw ArgumentError(
            Format("\"tileWidth\" is {0} and \"tileHeight\" {1}, and a tile of the pictures has at "
                   "least 1 pixel a side",
                   tileWidth_, tileHeight_));
    }
}

Ref<MiniMap> MiniMap::GetMiniMap(const SceneObject& object) {
    return object.GetComponent<MiniMap>();
}

// The map and its pictures

void MiniMap::Init(const std::string& assetBundle, const std::string& assetName) {
    // Comes first because it can raise, which then leaves the previous map untouched.
    roads_ = LoadRoads(assetBundle, assetName, TileSize());
    ground_ = Grid<Ground>(roads_.Width(), roads_.Height());
    assetBundle_ = assetBundle;
    assetName_ = assetName;
    groundChanged_ = true;

    DropPictures();
    for (const auto& [id, marker] : markers_) {
        Destroy(marker.object);
    }
    // Sprites and templates go too, so InitSprite and InitTemplate have to be called again after
    // each Init.
    markers_.Clear();
    sprites_.Clear();
    templates_.Clear();
}

template <class T>
Ref<T> MiniMap::Load(const std::string& assetBundle, const std::string& assetName) {
    const auto [handle, asset] = Assets::ResourceLoader::LoadAssetSync<T>(assetBundle, assetName);
    leases_.emplace_back(handle);
    return asset;
}

void MiniMap::InitSprite(int type, const std::string& assetBundle, const std::string& assetName) {
    sprites_.Set(type, Engine::Instantiate(*Load<Sprite>(assetBundle, assetName)));
}

void MiniMap::InitTemplate(int type, const std::string& assetBundle, const std::string& assetName) {
    templates_.Set(type, Load<SceneObject>(assetBundle, assetName));
}

void MiniMap::InitNavImage(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::Instantiate(*navImageTemplate_, navImageRootTransform_->Owner())
            ->SetName(Format("NavImage{0}", i + 1));
    }
}

void MiniMap::InitWafFog(const std::vector<Vector2Int>& points) {
    // Takes its size from roads_, so Init has to come first.
    warFogVisibles_ = Grid<bool>(roads_.Width(), roads_.Height());
    for (const auto [row, col] : points) {
        // The point (2, 5) is row 2, column 5, so cell x = 5, y = 2. Points off the map are passed
        // over.
        if (warFogVisibles_.Contains({col, row})) {
            warFogVisibles_(col, row) = true;
        }
    }
}

void MiniMap::InitDynamicGround(const Cells& inner, const Cells& outer) {
    Reveal(inner, Ground::Inner, false);
    Reveal(outer, Ground::Outer, false);
}

void MiniMap::SetDynamicGround(const Cells& inner, const Cells& outer) {
    Reveal(inner, Ground::Inner, true);
    Reveal(outer, Ground::Outer, true);
}

void MiniMap::Reveal(const Cells& cells, Ground ground, bool warn) {
    groundChanged_ = true;
    for (const auto [row, col] : cells) {
        const Vector2Int cell{col, row};
        if (!roads_.Contains(cell)) {
            if (warn) {
                Log::LogWarningFormat(kTag, kNotInMap, row, col, assetBundle_, assetName_);
            }
        } else if (roads_[cell] && ground_[cell] < ground) {
            // Within one map, ground only rises in the order of its values, so a cell listed as
            // both inner and outer ends the same whichever comes first. Cells that are no road
            // stay as they are.
            ground_[cell] = ground;
            DrawGround(cell);
        }
    }
}

void MiniMap::DrawGround(Vector2Int cell) {
    // Before GenerateMiniMap there is no sheet; the cell is then only remembered in ground_, and
    // drawn from there later.
    if (groundSheet_ && ground_[cell] != Ground::Hidden) {
        groundSheet_->SetTile(cell, roads_,
                              ground_[cell] == Ground::Inner ? groundTileSprites_ : outGroundTileSprites_);
    }
}

void MiniMap::GenerateMiniMap() {
    RequireMap();
    DropPictures();
    const Engine::Scene scene = Owner().GetScene();

    // The road picture is drawn once, so its sheet can end with this call. The ground sheet is
    // kept, because Reveal adds tiles to it.
    TileSheet roadSheet(kRoadStyle, {TileSize(), SpriteSize(groundTileSprites_), nullptr}, MapSize(), scene);
    roadSheet.GenerateStaticTile(roads_, groundTileSprites_);
    roadPicture_ = roadSheet.Render(nullptr);
    staticRoot_->GetOrAddComponent<Engine::RawImage>();

    const TileSheet::Look look{TileSize(), SpriteSize(outGroundTileSprites_), dynamicGroundMaterial_};
    groundSheet_.emplace(kGroundStyle, look, MapSize(), scene);
    // Catches up on ground that was revealed before the sheet existed.
    for (int x = 0; x < ground_.Width(); ++x) {
        for (int y = 0; y < ground_.Height(); ++y) {
            DrawGround({x, y});
        }
    }
    groundPicture_ = groundSheet_->Render(dynamicGroundRTMaterial_);

    if (const AssetRef<Sprite>* sprite = sprites_.Find(kActorType)) {
        ShowSprite(actorTransform_->Owner(), Engine::Instantiate(**sprite));
        HandleAllObjectVisible();
    }
}

void MiniMap::SetMiniMapRT(bool isFullRoad) {
    if (!groundSheet_) {
        throw InvalidOperation("the minimap has no pictures before GenerateMiniMap");
    }
    // Only the ground picture can go stale, so it is drawn anew when it is about to be shown and
    // Reveal has run since.
    if (!isFullRoad && groundChanged_) {
        groundPicture_ = groundSheet_->Render(dynamicGroundRTMaterial_);
        groundChanged_ = false;
    }
    Picture()->texture = isFullRoad ? roadPicture_.Get() : groundPicture_.Get();
    HandleAllObjectVisible();
}

void MiniMap::DropPictures() {
    if (const Ref<Engine::RawImage> picture = Picture()) {
        picture->texture = nullptr;
    }
    groundSheet_.reset();
    roadPicture_ = {};
    groundPicture_ = {};
}

Ref<Engine::RawImage> MiniMap::Picture() const {
    // Null until staticRoot_ has its image, which GenerateMiniMap sees to; hence the tests in
    // callers that may run earlier.
    return staticRoot_ ? staticRoot_->GetComponent<Engine::RawImage>() : nullptr;
}

void MiniMap::RequireMap() const {
    if (roads_.Width() == 0 || roads_.Height() == 0) {
        throw InvalidOperation("the minimap has no map before Init");
    }
}

// Markers

void MiniMap::AddObject(int id, int type, float row, float col, bool isInFog) {
    const Vector2 place{col, row};
    if (!Rect::FromPositionSize({}, ToVector2(MapSize())).Contains(place)) {
        Log::LogErrorFormat(kTag, kNotInMap, row, col, assetBundle_, assetName_);
        return;
    }
    // Looked up before anything is created, so that an unknown type leaves no stray object behind.
    const AssetRef<Sprite> sprite = sprites_.At(type);
    const Ref<SceneObject> object =
        Engine::Instantiate(*objectTemplate_, isInFog ? dynamicRoot_ : dynamicVisibleRoot_);
    if (const Marker* replaced = markers_.Find(id)) {
        Destroy(replaced->object);
    }
    markers_.Set(id, {object, place});
    ShowSprite(*object, sprite);
    // ApplyViewScale reaches only the markers that exist when it runs, so a new one is scaled
    // here.
    ScaleMarker(*object);
    MoveObject(id, row, col);
}

void MiniMap::RemoveObject(int id) {
    if (const Marker* marker = FindMarker(id)) {
        // Done before Remove, after which `marker` no longer points to an entry.
        Destroy(marker->object);
        markers_.Remove(id);
    }
}

void MiniMap::MoveObject(int id, float newRow, float newCol) {
    Marker* marker = FindMarker(id);
    if (!marker) {
        return;
    }
    // The object may have been destroyed elsewhere. The old place then stays, and
    // HandleObjectVisible reports the loss.
    if (marker->object) {
        marker->place = {newCol, newRow};
        marker->object->GetTransform().SetLocalPosition(GetTileCoord(marker->place, TileSize()));
    }
    HandleObjectVisible(id);
}

void MiniMap::SetObjectInOrOutFog(int id, bool isInFog) {
    if (const Marker* marker = FindMarker(id)) {
        // The parent is the sole record of the fog state; HandleObjectVisible reads it back.
        marker->object->SetParent(isInFog ? dynamicRoot_ : dynamicVisibleRoot_);
        HandleObjectVisible(id);
    }
}

void MiniMap::HandleObjectVisible(int id) {
    // Unlike FindMarker, At gives no null to test, so the callers here check the ID first.
    const Marker marker = markers_.At(id);
    if (!marker.object) {
        Log::LogErrorFormat(
            kTag, "game object with id : {0} has been delete, but not call MiniMap method to delete", id);
        return;
    }
    // Fog hides markers only in full screen. There, one outside dynamicVisibleRoot_ still shows
    // while it touches inner ground.
    const bool fogged = isFullScreen_ && marker.object->Parent() != dynamicVisibleRoot_;
    marker.object->SetActive(!fogged || IsBesideInnerGround(marker.place));
}

void MiniMap::HandleAllObjectVisible() {
    for (const int id : markers_.Keys()) {
        if (markers_.Contains(id)) {
            HandleObjectVisible(id);
        }
    }
}

void MiniMap::MoveActor(float row, float col) {
    if (actorTransform_) {
        actorTransform_->SetLocalPosition(GetTileCoord({col, row}, TileSize()));
    }
}

MiniMap::Marker* MiniMap::FindMarker(int id) {
    Marker* marker = markers_.Find(id);
    if (!marker) {
        Log::LogErrorFormat(kTag, "dose not have object with id {0}", id);
    }
    return marker;
}

bool MiniMap::IsBesideInnerGround(Vector2 place) const {
    // A place between cells touches up to four of them: (2.5, 3) looks at (2, 3) and (3, 3), and
    // one inner cell is enough.
    for (const int x : {FloorToInt(place.x), CeilToInt(place.x)}) {
        for (const int y : {FloorToInt(place.y), CeilToInt(place.y)}) {
            if (ground_.Contains({x, y}) && ground_(x, y) == Ground::Inner) {
                return true;
            }
        }
    }
    return false;
}

void MiniMap::ScaleMarker(const SceneObject& marker) const {
    if (const Vector2 scale = ViewScale(); scale.x != 0 && scale.y != 0) {
        // The inverse of the view's scale keeps a marker's size on screen: at 0.5 it is scaled by
        // 2. A scale of zero has no inverse, so it is skipped.
        marker.GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    }
}

// Views

void MiniMap::SetSmall() {
    // Set before the rest, because ViewScale reads it. SetMiniMapRT brings the fogged markers in
    // line with it.
    isFullScreen_ = false;
    ApplyViewScale();
    SetVisibleSize(smallSize_);

    RectTransform& picture = RectOf(*staticRoot_);
    picture.SetLocalPosition({});
    picture.SetSizeDelta(smallSize_);
    picture.SetLocalScale(Vector3::One());
}

void MiniMap::SetFullScreen() {
    RequireMap();
    isFullScreen_ = true;
    ApplyViewScale();
    // Has to precede SetCenter, which centres within the size set here.
    SetVisibleSize(fullScreenSize_);
    const Vector2 cells = ToVector2(MapSize());
    const Vector2 scale = ViewScale();
    // The call with four arguments, because the shorter one does nothing in full screen.
    SetCenter(cells.y / 2, cells.x / 2, scale.y, scale.x);

    if (const Ref<Engine::RawImage> image = Picture()) {
        image->uvRect = {0, 0, 1, 1};
    }
    RectTransform& picture = RectOf(*staticRoot_);
    // Follows the container, so it has to come after SetCenter has moved it.
    picture.SetLocalPosition(containerRoot_->GetTransform().LocalPosition());
    picture.SetSizeDelta(Scale(cells, ToVector2(TileSize())));
    picture.SetLocalScale(ToVector3(scale, 1));
}

void MiniMap::SetCenter(float row, float col) {
    if (!isFullScreen_) {
        SetCenter(row, col, rowRatio_, colRatio_);
    }
}

void MiniMap::SetCenter(float row, float col, float rowRatio, float colRatio) {
    RequireMap();
    const Vector2 point = Scale(GetTileCoord({col, row}, TileSize()).Xy(), {colRatio, rowRatio});
    const Vector2 size = RectOf(Owner()).SizeDelta();
    // Moves the container so that the point lands in the middle: with a size of 200 x 100 and the
    // point at (300, -150), it goes to (-200, 100), and the sum is (100, -50).
    containerRoot_->GetTransform().SetLocalPosition({size.x / 2 - point.x, -size.y / 2 - point.y, 0});

    // In the small view the picture stays put, and shows another part of its texture.
    if (const Ref<Engine::RawImage> image = Picture(); image && !isFullScreen_) {
        const auto [shownRows, shownCols] = RowColCountInSmall();
        const auto [cols, rows] = ToVector2(MapSize());
        // Texture rows count from the bottom, hence rows - 1 - row, and 0.5 aims at the cell's
        // middle. With 20 columns, 10 rows and 4 x 4 cells shown, row 2, column 5 gives x = 3.5 /
        // 20 = 0.175 and y = 5.5 / 10 = 0.55. Near the map's edge the rectangle reaches past 0 or
        // 1.
        image->uvRect = {(col + 0.5F - shownCols / 2) / cols, (rows - 1 - row + 0.5F - shownRows / 2) / rows,
                         shownCols / cols, shownRows / rows};
    }
}

void MiniMap::SetVisibleSize(Vector2 size) {
    RectOf(Owner()).SetSizeDelta(size);
}

void MiniMap::SetRowColRatio(Vector2 ratio) {
    // Rows come first here, though they scale y; ViewScale gives the columns first. The container
    // keeps its old scale until ApplyViewScale runs again.
    rowRatio_ = ratio.x;
    colRatio_ = ratio.y;
}

Vector2 MiniMap::RowColCountInSmall() const {
    const Vector2 tile = ToVector2(TileSize());
    // Rows in x, columns in y. A height of 200 at ratio 0.5 with tiles of 20 pixels shows 200 / 10
    // = 20 rows. The ratios are divisors, so they have to be above zero.
    return {smallSize_.y / (rowRatio_ * tile.y), smallSize_.x / (colRatio_ * tile.x)};
}

Vector2 MiniMap::ViewScale() const {
    if (!isFullScreen_) {
        return {colRatio_, rowRatio_};
    }
    const Vector2 tile = ToVector2(TileSize());
    const Vector2 cells = ToVector2(MapSize());
    // The smaller ratio wins, so the whole map fits: 800 x 600 with tiles of 10 pixels and 40 x 20
    // cells gives min(600 / 10 / 20, 800 / 10 / 40) = min(3, 2) = 2.
    return Vector2::One() *
           std::min(fullScreenSize_.y / tile.y / cells.y, fullScreenSize_.x / tile.x / cells.x);
}

void MiniMap::ApplyViewScale() {
    containerRoot_->GetTransform().SetLocalScale(ToVector3(ViewScale(), 1));
    if (actorTransform_) {
        ScaleMarker(actorTransform_->Owner());
    }
    for (const auto& [id, marker] : markers_) {
        // A marker can outlast its object, which leaves nothing to scale.
        if (marker.object) {
            ScaleMarker(*marker.object);
        }
    }
}

} // namespace Quarlow::G7::Scene::MiniMap
