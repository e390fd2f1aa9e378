/*
 * Gives scripts static calls that find a component on the object they are handed and pass the
 * order on to it. On the way, cells, link ends and direction numbers are turned into the vectors
 * that the components take. Between calls the code keeps nothing but one ground tile map, which
 * `LoadGroundFile` fills, `GetGroundMaterial` reads and `ReleaseGroundFile` lets go.
 */
#include "scene/walking/nav_mesh_static_functions.h"

#include "assets/audio/audio_manager.h"
#include "base/immortal.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "scene/maps/tile_map_loader.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/facing.h"
#include "scene/walking/free_walking.h"

namespace Quarlow::Lua {
namespace {

using G7::Scene::CustomNavMeshBuilder;
using G7::Scene::FreeWalking;
using G7::Scene::MapLoader::TileMapLoader;

// Signs of x and y, indexed by the script's direction number, so the order must stay: 2 is (1, 0),
// to the right, and 5 is (-1, -1), down and to the left.
constexpr std::array<Vector2, 8> kOrientations{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// Load, lookup and release all reach the same map through `Immortal<Ground>()`.
struct Ground {
    TileMapLoader tiles{false};
};

// Handed back as the interface, so the calls that use it don't depend on which kind of walking the
// actor carries.
G7::Scene::IWalking& WalkingOf(Ref<SceneObject> actor) {
    return *actor->GetComponent<G7::Scene::NavMeshWalking>();
}

CustomNavMeshBuilder& BuilderOf(Ref<SceneObject> root) {
    return *root->GetComponent<CustomNavMeshBuilder>();
}

/// Worked out in double precision, so it is rounded only once.
Vector3 LinkEnd(Vector2 place) {
    // A cell is 0.4 wide and 0.56 deep, and rows run towards negative z: the place (5, 2.5)
    // becomes (2, 0, -1.4). Adding and removing both convert here, so the same cells give the same
    // ends, and the ends are all that a removal has to go by.
    return {static_cast<float>(place.x * 0.4), 0, static_cast<float>(place.y * -0.56)};
}

} // namespace

void NavMeshStaticFunctions::AddBlockingPoint(Ref<SceneObject> root, int x, int y, float width,
                                              float height) {
    // The cell is passed on as a cell, unlike a link's ends, which become world units first. The
    // flag alone tells blocking from unblocking.
    BuilderOf(root).UpdateBlockType(ToVector2({x, y}), {width, height}, true);
}

void NavMeshStaticFunctions::RemoveBlockingPoint(Ref<SceneObject> root, int x, int y, float width,
                                                 float height) {
    BuilderOf(root).UpdateBlockType(ToVector2({x, y}), {width, height}, false);
}

void NavMeshStaticFunctions::AddNavMeshLink(Ref<SceneObject> root, float startx, float starty, float endx,
                                            float endy, float width, bool bidirectional) {
    BuilderOf(root).AddNavMeshLink(LinkEnd({startx, starty}), LinkEnd({endx, endy}), width, bidirectional);
}

void NavMeshStaticFunctions::RemoveNavMeshLink(Ref<SceneObject> root, float startx, float starty, float endx,
                                               float endy) {
    BuilderOf(root).RemoveNavMeshLink(LinkEnd({startx, starty}), LinkEnd({endx, endy}));
}

void NavMeshStaticFunctions::StopWalking(Ref<SceneObject> actor) {
    WalkingOf(actor).StopWalking();
}

void NavMeshStaticFunctions::MoveTo(Ref<SceneObject> actor, int x, int y) {
    // Once converted, a cell is walked to just as a world position is.
    WalkingOf(actor).MoveToWorldPos(CellToWorld({x, y}));
}

void NavMeshStaticFunctions::MoveToWorldPos(Ref<SceneObject> actor, float x, float y, float z) {
    WalkingOf(actor).MoveToWorldPos({x, y, z});
}

void NavMeshStaticFunctions::MoveToScreenPos(Ref<SceneObject> actor, float x, float y) {
    WalkingOf(actor).MoveToScreenPos({x, y});
}

void NavMeshStaticFunctions::MoveTowards(Ref<SceneObject> actor, float x, float y, float offset) {
    // `offset` is the stick's deflection and only decides whether the actor runs; the direction
    // comes from x and y.
    WalkingOf(actor).MoveTowards({x, y}, offset);
}

void NavMeshStaticFunctions::FlyTo(Ref<SceneObject> actor, int x, int y) {
    WalkingOf(actor).FlyToWorldPos(CellToWorld({x, y}));
}

void NavMeshStaticFunctions::FlyToWorldPos(Ref<SceneObject> actor, float x, float y, float z) {
    WalkingOf(actor).FlyToWorldPos({x, y, z});
}

bool NavMeshStaticFunctions::IsReachable(Ref<SceneObject> actor, int x, int y) {
    return WalkingOf(actor).IsReachable(CellToWorld({x, y}));
}

float NavMeshStaticFunctions::GetSpeed(Ref<SceneObject> actor) {
    return WalkingOf(actor).GetSpeed();
}

void NavMeshStaticFunctions::SetSpeed(Ref<SceneObject> actor, float speed) {
    WalkingOf(actor).SetSpeed(speed);
}

bool NavMeshStaticFunctions::IsStopped(Ref<SceneObject> actor) {
    return WalkingOf(actor).IsStopped();
}

bool NavMeshStaticFunctions::HasAgent(Ref<SceneObject> actor) {
    return WalkingOf(actor).HasAgent();
}

void NavMeshStaticFunctions::SetActorOrientation(Ref<SceneObject> actor, float x, float y) {
    // Passed on unscaled, so the caller's values must already hold the pose factor that the
    // overload below multiplies in.
    WalkingOf(actor).SetActorOrientation({x, y});
}

void NavMeshStaticFunctions::SetActorOrientation(Ref<SceneObject> actor, std::int16_t dir) {
    // The range is checked before the table is read, so -1 or 8 gives the zero vector instead of a
    // bad index.
    const Vector2 signs =
        dir >= 0 && dir < std::ssize(kOrientations) ? At(kOrientations, dir) : Vector2::Zero();
    WalkingOf(actor).SetActorOrientation(signs * G7::Scene::kStandingPose);
}

DirectionState NavMeshStaticFunctions::GetActorDirection(Ref<SceneObject> actor) {
    return G7::Scene::FacingDirection(*actor);
}

bool NavMeshStaticFunctions::HasReachedDestination(Ref<SceneObject> actor) {
    return actor->GetComponent<FreeWalking>()->HasReachedDestination();
}

std::tuple<float, float, float> NavMeshStaticFunctions::GetDestination(Ref<SceneObject> actor) {
    const auto [x, y, z] = actor->GetComponent<FreeWalking>()->Agent()->Destination();
    return {x, y, z};
}

void NavMeshStaticFunctions::SetRunning(Ref<SceneObject> actor, bool flag) {
    actor->GetComponent<FreeWalking>()->SetRunning(flag);
}

void NavMeshStaticFunctions::AddNavAgent(Ref<SceneObject> actor) {
    if (const Ref<FreeWalking> walking = actor->GetComponent<FreeWalking>()) {
        // The agent starts where the actor stands now, and stopped, so adding it does not set off
        // a walk.
        walking->AddNavAgent(actor->GetTransform().Position());
    }
}

void NavMeshStaticFunctions::LoadGroundFile(const std::string& assetBundle, const std::string& assetName) {
    Immortal<Ground>().tiles.Load(assetBundle, assetName);
}

std::string NavMeshStaticFunctions::GetGroundMaterial(int x, int y) {
    const TileMapLoader& tiles = Immortal<Ground>().tiles;
    // A width of 0 means that no map is loaded, and then there is no cell to ask for.
    if (tiles.Width() == 0) {
        return "";
    }
    // Held in a local because `label` points into it; the text is copied out before the list goes.
    const OrderedMap<int, std::string> labels = AudioManager::GetGroundMaterialList();
    const std::string* label = labels.Find(tiles.Get(x, y).GroundType);
    return label ? *label : "";
}

void NavMeshStaticFunctions::ReleaseGroundFile() {
    Immortal<Ground>().tiles.Release();
}

} // namespace Quarlow::Lua
