#pragma once

#include "assets/loader/asset_lease.h"
#include "base/ordered_map.h"
#include "dungeon/minimap/tile_sheet.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {
class RawImage;
class RectTransform;
} // namespace Engine

namespace Quarlow::G7::Scene::MiniMap {

/// Shows a scene's map in the UI, with markers on it: a small window around a point, or all of it. There are
/// two pictures: every road, and the dynamic ground, which is the roads that the scripts have revealed.
///
/// The scripts call `Init`, the other `Init...` members and `GenerateMiniMap`, and then the rest. Places are
/// (row, column) from the upper left, and may lie between cells. docs/content/dungeons.md lists the settings.
class MiniMap final : public Component {
public:
    /// Pairs of row and column.
    using Cells = std::vector<std::array<int, 2>>;

    static Description<MiniMap> Describe();
    static Ref<MiniMap> GetMiniMap(const SceneObject& object);

    /// The roads are the walkable cells of "<assetName>_block" and the traps of "<assetName>_trap". Drops the
    /// pictures, sprites and markers of an earlier map. A map whose picture would be wider or higher than a
    /// texture can be, `Engine::Image::kMaxSize` pixels (2048 cells of 8), raises `FormatError` naming the
    /// map, its tile size and the bound.
    void Init(const std::string& assetBundle, const std::string& assetName);
    /// The look of the markers of a type; 1 is the player's. Raises `NullReference` for a missing sprite.
    void InitSprite(int type, const std::string& assetBundle, const std::string& assetName);
    void InitTemplate(int type, const std::string& assetBundle, const std::string& assetName);
    void InitNavImage(int count);
    /// A point's x is its row.
    void InitWafFog(const std::vector<Vector2Int>& points);
    /// As `SetDynamicGround`, but silent about cells outside the map.
    void InitDynamicGround(const Cells& inner, const Cells& outer);

    void GenerateMiniMap();
    /// Shows one of the pictures, brought up to date.
    void SetMiniMapRT(bool isFullRoad);
    /// Reveals roads, in the ground's tiles or the outer ones. An outer cell may become inner, never the
    /// reverse.
    void SetDynamicGround(const Cells& inner, const Cells& outer);

    /// In the full-screen view, a marker in the fog shows only on or beside inner ground. A used id loses its
    /// marker. Raises `KeyNotFound` for a type without a sprite.
    void AddObject(int id, int type, float row, float col, bool isInFog);
    void RemoveObject(int id);
    void MoveObject(int id, float newRow, float newCol);
    void SetObjectInOrOutFog(int id, bool isInFog);
    /// Raises `KeyNotFound` for an unknown id.
    void HandleObjectVisible(int id);
    void HandleAllObjectVisible();
    void MoveActor(float row, float col);

    void SetSmall();
    void SetFullScreen();
    /// Does nothing in the full-screen view.
    void SetCenter(float row, float col);
    void SetCenter(float row, float col, float rowRatio, float colRatio);
    void SetVisibleSize(Vector2 size);

    bool IsFullScreen() const { return isFullScreen_; }
    Vector2 SmallSize() const { return smallSize_; }
    Vector2 FullScreenSize() const { return fullScreenSize_; }
    // In these pairs x is for the rows.
    Vector2 RowColRatio() const { return {rowRatio_, colRatio_}; }
    void SetRowColRatio(Vector2 ratio);
    Vector2 RowColCountInSmall() const;
    Vector2Int GroundRowColCount() const { return {GroundRowCount(), GroundColCount()}; }
    int GroundRowCount() const { return roads_.Height(); }
    int GroundColCount() const { return roads_.Width(); }

private:
    /// In the order in which a cell may pass through them.
    enum class Ground : std::uint8_t { Hidden, Outer, Inner };

    struct Marker {
        Ref<SceneObject> object;
        /// x is the column.
        Vector2 place;
    };

    /// Refuses a tile size below a pixel.
    void Validate();
    template <class T>
    Ref<T> Load(const std::string& assetBundle, const std::string& assetName);
    void DropPictures();
    void RequireMap() const;
    Vector2Int TileSize() const { return {tileWidth_, tileHeight_}; }
    Vector2Int MapSize() const { return {roads_.Width(), roads_.Height()}; }

    void Reveal(const Cells& cells, Ground ground, bool warn);
    void DrawGround(Vector2Int cell);
    Ref<Engine::RawImage> Picture() const;

    /// Logs an error and gives null for an unknown id.
    Marker* FindMarker(int id);
    bool IsBesideInnerGround(Vector2 place) const;
    /// Of the container in the present view.
    Vector2 ViewScale() const;
    void ApplyViewScale();
    /// Undoes the container's scale, so that a marker keeps its size.
    void ScaleMarker(const SceneObject& marker) const;

    Ref<SceneObject> containerRoot_;
    Ref<SceneObject> staticRoot_;
    Ref<SceneObject> dynamicRoot_;
    Ref<SceneObject> dynamicVisibleRoot_;
    Ref<Transform> navImageRootTransform_;
    Ref<Engine::RectTransform> actorTransform_;
    Ref<SceneObject> objectTemplate_;
    Ref<SceneObject> navImageTemplate_;
    Vector2 smallSize_{400, 400};
    Vector2 fullScreenSize_{890, 890};
    int tileWidth_ = 8;
    int tileHeight_ = 8;
    float rowRatio_ = 1;
    float colRatio_ = 1;
    TileSet groundTileSprites_;
    TileSet outGroundTileSprites_;
    AssetRef<Engine::Material> dynamicGroundMaterial_;
    AssetRef<Engine::Material> dynamicGroundRTMaterial_;

    // Saved with the component, and used by nothing.
    Ref<Transform> warFogVisibleRootTransform_;
    Ref<Transform> warFogRootTransform_;
    Ref<Transform> warFogMaskTransform_;
    Ref<SceneObject> warFogVisible_;
    std::vector<AssetRef<Engine::Sprite>> warFogVisibleTileSprites_;
    AssetRef<Engine::Material> wafFogVisibleMaterial_;
    AssetRef<Engine::Material> miniMapFogVisibleBlitMaterial_;
    int tileColCountPerWarFog_ = 4;
    int tileRowCountPerWarFog_ = 4;

    std::string assetBundle_;
    std::string assetName_;
    /// Addressed (column, row).
    Grid<bool> roads_;
    Grid<Ground> ground_;
    Grid<bool> warFogVisibles_;

    /// Markers may still show a sprite that was replaced, so all are held to the end.
    std::vector<Assets::AssetLease> leases_;
    OrderedMap<int, AssetRef<Engine::Sprite>> sprites_;
    OrderedMap<int, Ref<SceneObject>> templates_;
    OrderedMap<int, Marker> markers_;

    std::optional<TileSheet> groundSheet_;
    Engine::PooledTexture roadPicture_;
    Engine::PooledTexture groundPicture_;
    bool groundChanged_ = false;
    bool isFullScreen_ = false;
};

} // namespace Quarlow::G7::Scene::MiniMap
