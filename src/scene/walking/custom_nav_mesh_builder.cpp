/*
 * Bakes the navigation mesh and changes it afterwards. A build turns blocked cells into
 * rectangles, places a modifier volume for each one and bakes the surface while these are active.
 * Later changes need no new bake: blocking adds obstacles, freeing removes or splits them, and
 * links join two points. Two indexes remember the obstacles and links, so every change has to keep
 * index and scene objects in step.
 */
#include "scene/walking/custom_nav_mesh_builder.h"

#include "app/lua/lua_manager.h"
#include "core/helpers/scene_object_helper.h"
#include "engine/navigation/mesh/ground.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::Scene {
namespace {

using Engine::NavMeshLink;
using Engine::NavMeshObstacle;

constexpr std::string_view kTileLayer = "Tile";
constexpr Vector2 kGridCell{kGridWidth, kGridHeight};
constexpr float kVolumeHeight = 3;
// `CarriesMap` and `Build` have to share the voxel and tile size, or the check would count other
// tiles than the bake makes.
constexpr float kVoxelSize = 0.03F;
constexpr int kTileSize = 32;

/// Neither turned nor scaled, whatever the parent is.
SceneObject& CreateAt(Vector3 position, std::string name, SceneObject& parent) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    object.SetParent(parent);
    return object;
}

/// Hidden first, so that it stops shaping the mesh now and not at the frame's end.
void Discard(Ref<SceneObject> object) {
    if (object) {
        object->SetActive(false);
        Common::SceneObjectHelper::DestroyObject(object);
    }
}

template <class T>
void DiscardAll(std::vector<Ref<T>> components) {
    // Tested one by one, since others may have destroyed some of them meanwhile.
    for (const Ref<T> component : components) {
        if (component) {
            Discard(component->OwnerRef());
        }
    }
}

// Reads the area back from the placed obstacle, so the index holds the cell where it stands and
// not the position that was asked for.
Rect AreaOf(const NavMeshObstacle& obstacle) {
    return Rect::FromPositionSize(ToVector2(WorldToCell(obstacle.GetTransform().Position())),
                                  ToXz(obstacle.Size()));
}

} // namespace

Description<CustomNavMeshBuilder> CustomNavMeshBuilder::Describe() {
    return Engine::Declare<CustomNavMeshBuilder, Component>("Quarlow.G7.Scene.CustomNavMeshBuilder")
        .Field("Root", &CustomNavMeshBuilder::root_)
        .Field("ObstacleRoot", &CustomNavMeshBuilder::obstacleRoot_);
}

bool CustomNavMeshBuilder::CarriesMap(Vector2Int cells) {
    // Cells become world units first: 100 by 50 cells span 40 by 28.
    const Vector2 size = Scale(ToVector2(cells), kGridCell);
    return Engine::Ground::TilesSpanned({size.x, 0, size.y},
                                        {.voxelSize = kVoxelSize, .tileSize = kTileSize}) <=
           Engine::Ground::kMaxTiles;
}

void CustomNavMeshBuilder::OnWake() {
    const Ref<SceneObject> tagged = SceneObject::FindWithTag(kRootTag);
    // Each root falls back on the tagged object by itself, so a scene may set just one of them.
    root_ = root_ ? root_ : tagged;
    obstacleRoot_ = obstacleRoot_ ? obstacleRoot_ : tagged;
}

void CustomNavMeshBuilder::BuildStaticNavMesh(const Grid<bool>& blockingMap) {
    // Half a grid cell each way: a block of 4 by 2 map cells covers 2 by 1 grid cells.
    Build(MergeInTemplate(blockingMap), kGridCell / 2);
}

void CustomNavMeshBuilder::BuildDynamicNavMesh(std::span<const Map::Generator::Room> rooms,
                                               const BlockingMaps& templates,
                                               std::span<const Vector2Int> blockingProps) {
    Build(CollectBlockings(rooms, templates, blockingProps), kGridCell);
    Lua::LuaManager::OnNavMeshBuildFinish();
}

void CustomNavMeshBuilder::Clear() {
    DiscardAll(obstacles_.TakeAll());
    DiscardAll(links_.TakeAll());
}

bool CustomNavMeshBuilder::UpdateBlockType(Vector2 pos, Vector2 size, bool blocked) {
    const Rect area = Rect::FromPositionSize(pos, size);
    return blocked ? AddBlockingPoint(area) : RemoveBlockingPoint(area);
}

void CustomNavMeshBuilder::AddNavMeshLink(Vector3 start, Vector3 end, float width, bool bidirectional) {
    const std::optional<std::uint64_t> found = links_.Find(start, end);
    // An entry can outlive its link, so the reference decides, not the index's answer.
    Ref<NavMeshLink> link = found ? links_.At(*found) : nullptr;
    if (!link) {
        // The object stands at the origin, so the link's own points are world points too. `Add`
        // gets nothing but the link, which is why its ends are set before.
        link = CreateAt(Vector3::Zero(), "link", *obstacleRoot_).AddComponent<NavMeshLink>();
        link->SetStartPoint(start);
        link->SetEndPoint(end);
        links_.Add(link);
    }
    link->SetWidth(width);
    link->SetBidirectional(bidirectional);
}

void CustomNavMeshBuilder::RemoveNavMeshLink(Vector3 start, Vector3 end) {
    if (const std::optional<std::uint64_t> found = links_.Find(start, end)) {
        const Ref<NavMeshLink> link = links_.At(*found);
        links_.Remove(*found);
        Discard(link->OwnerRef());
    }
}

void CustomNavMeshBuilder::Build(std::span<const RectInt> blocks, Vector2 cellSize) {
    // The old volumes go first, or they would shape the new bake as well.
    Discard(modifierRoot_);
    modifierRoot_ = CreateAt(Vector3::Zero(), "modifiers", *obstacleRoot_);
    for (const RectInt& block : blocks) {
        ConstructNotWalkable(block, cellSize);
    }

    // A rebuild reuses the surface that an earlier one added.
    auto& surface = root_->GetOrAddComponent<Engine::NavMeshSurface>();
    surface.layers = Engine::Layers::Mask({kTileLayer});
    surface.voxelSize = kVoxelSize;
    surface.tileSize = kTileSize;
    surface.BuildNavMesh();
    // Volumes matter only during the bake, so their root is switched off once it is done. Without
    // blocks the root is empty and stays active.
    modifierRoot_->SetActive(blocks.empty());
}

// Map rows run towards -z. With grid cells of 0.4 by 0.56, the block {2, 1, 3, 2} has its corner
// at (0.8, 0.56) and a size of (1.2, 1.12). The centre offset is (0.4, 0.28), so the volume's
// middle lies at x 1.2 and z -0.84, which is the middle of columns 2 to 4 and rows 1 to 2.
void CustomNavMeshBuilder::ConstructNotWalkable(const RectInt& block, Vector2 cellSize) {
    const Vector2 corner = Scale(ToVector2(block.Min()), cellSize);
    const Vector2 size = Scale(ToVector2(block.Size()), cellSize);
    // Maps of either cell size start at the corner of grid cell (0, 0), whose centre is the origin.
    const Vector2 center = (size - kGridCell) / 2;

    SceneObject& object = CreateAt({corner.x, 0, -corner.y}, "modifier", *modifierRoot_);
    // The surface collects from this layer alone, so a volume on another would not count.
    object.SetLayer(Engine::Layers::Find(kTileLayer));
    auto& volume = object.AddComponent<Engine::NavMeshModifierVolume>();
    volume.SetSize({size.x, kVolumeHeight, size.y});
    volume.SetCenter({center.x, 0, -center.y});
}

bool CustomNavMeshBuilder::AddBlockingPoint(const Rect& area) {
    // An area that only fits `Encloses` still gets an obstacle of its own.
    if (obstacles_.Find(area, ObstacleIndex::Fit::Covers)) {
        return false;
    }
    ConstructObstacle(area);
    return true;
}

bool CustomNavMeshBuilder::RemoveBlockingPoint(const Rect& area) {
    // An obstacle that was added for this very area goes before a piece is cut from a larger one.
    std::optional<std::uint64_t> found = obstacles_.Find(area, ObstacleIndex::Fit::Covers);
    found = found ? found : obstacles_.Find(area, ObstacleIndex::Fit::Encloses);
    if (!found) {
        return false;
    }
    // A copy, because the area is needed after the entry is gone.
    const ObstacleIndex::Entry entry = obstacles_.At(*found);
    obstacles_.Remove(*found);
    Discard(entry.obstacle->OwnerRef());
    const Rect& whole = entry.area;
    // The old obstacle is replaced by what surrounds the freed area; when both are equal, nothing
    // is left to build.
    for (const Rect& piece : Remainders(whole, area)) {
        ConstructObstacle(piece);
    }
    return true;
}

void CustomNavMeshBuilder::ConstructObstacle(const Rect& area) {
    auto& obstacle =
        CreateAt(GridToWorld(area.Min()), "obstacle", *obstacleRoot_).AddComponent<NavMeshObstacle>();
    // Sized before it is indexed, since `AreaOf` reads the size back.
    obstacle.SetSize({area.width, kVolumeHeight, area.height});
    obstacles_.Add(obstacle, AreaOf(obstacle));
}

} // namespace Quarlow::G7::Scene
