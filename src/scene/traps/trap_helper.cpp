/*
 * Carries out the trap scripts' requests on scene objects. It searches a map for objects that bear
 * ids, makes instances of loaded assets, and equips objects with `Patrol` or `Chase` and passes
 * them their settings. It keeps no state of its own: what it sets up lives in the components, and
 * an instance holds the load of its own template. For a patrol, AddPatrol has to come before the
 * points and the warps, which look the component up on the target.
 */
#include "scene/traps/trap_helper.h"

#include "app/cameras/int_id.h"
#include "assets/loader/resource_loader.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/transform.h"
#include "scene/maps/editor_markers.h"
#include "scene/objects/auto_release.h"
#include "scene/traps/chase.h"
#include "scene/traps/patrol.h"

namespace Quarlow {
namespace {

using Editor::DungeonEditor::Runtime::TrapInfo;
using G7::Scene::Chase;
using G7::Scene::Patrol;

template <class T>
std::vector<Ref<T>> ActiveBelow(SceneObject& root) {
    // An inactive root gives an empty list without a search.
    return root.ActiveInHierarchy() ? root.GetComponentsInChildren<T>() : std::vector<Ref<T>>();
}

// The placement goes to Instantiate as it is: either a position, a rotation and a parent, or a
// parent alone.
template <class... Placement>
Ref<SceneObject> Spawn(const std::string& assetBundleName, const std::string& assetName,
                       Placement... placement) {
    const auto [handle, original] =
        Assets::ResourceLoader::LoadAssetSync<SceneObject>(assetBundleName, assetName);
    // The lease takes the handle before the instance is made, and then moves to that instance
    // through `AutoRelease`, so the template stays loaded as long as the instance needs it.
    Assets::AssetLease load(handle);
    const Ref<SceneObject> instance = Engine::Instantiate(*original, placement...);
    AutoRelease::Attach(*instance, assetBundleName, assetName, std::move(load));
    return instance;
}

} // namespace

OrderedMap<Ref<SceneObject>, int> TrapHelper::GetObjectsByType(Ref<SceneObject> root, int type) {
    OrderedMap<Ref<SceneObject>, int> found;
    for (const Ref<TrapInfo> trap : ActiveBelow<TrapInfo>(*root)) {
        if (trap->TypeID() == type) {
            // The object is the key here, so several traps may share an id.
            found.Add(trap->OwnerRef(), trap->TrapID());
        }
    }
    return found;
}

OrderedMap<int, Ref<SceneObject>> TrapHelper::GetObjectsWithInfo(Ref<SceneObject> root) {
    OrderedMap<int, Ref<SceneObject>> found;
    for (const Ref<TrapInfo> trap : ActiveBelow<TrapInfo>(*root)) {
        // The id is the key here, so two active traps with the same id raise, even if their types
        // differ.
        found.Add(trap->TrapID(), trap->OwnerRef());
    }
    return found;
}

OrderedMap<Ref<SceneObject>, int> TrapHelper::GetObjectsWithID(Ref<SceneObject> root) {
    OrderedMap<Ref<SceneObject>, int> found;
    for (const Ref<IntID> id : ActiveBelow<IntID>(*root)) {
        found.Add(id->OwnerRef(), id->ID());
    }
    return found;
}

Ref<SceneObject> TrapHelper::CreateObject(const std::string& assetBundleName, const std::string& assetName,
                                          float x, float y, float z, Ref<SceneObject> parent) {
    return Spawn(assetBundleName, assetName, Vector3{x, y, z}, Quaternion(), parent);
}

Ref<SceneObject> TrapHelper::CreateObject(const std::string& assetBundleName, const std::string& assetName,
                                          Ref<SceneObject> parent) {
    return Spawn(assetBundleName, assetName, parent);
}

Ref<SceneObject> TrapHelper::CreateNPC(const std::string& assetBundleName, const std::string& assetName,
                                       float x, float y, float z) {
    return CreateObject(assetBundleName, assetName, x, y, z, nullptr);
}

void TrapHelper::AddPatrol(Ref<SceneObject> target, int id) {
    // The agent has to be there before `Patrol` is added, because that fetches and sets up the
    // agent as it wakes. An agent already on the object is kept.
    target->GetOrAddComponent<Engine::NavMeshAgent>();
    target->AddComponent<Patrol>().SetColliderID(id);
}

void TrapHelper::AddPatrolPoints(Ref<SceneObject> target, const std::vector<int>& xs,
                                 const std::vector<int>& ys, const std::vector<float>& speed,
                                 const std::vector<float>& stay) {
    Patrol& patrol = *target->GetComponent<Patrol>();
    // Without points there is no last index to check, and `size() - 1` would wrap round to a huge
    // number.
    if (!xs.empty()) {
        // Checking the last index against the shortest list covers the whole loop before the first
        // point is added. With three xs and two speeds, index 2 is out of range for a size of 2
        // and raises. Surplus entries in the other lists are ignored.
        CheckIndex(xs.size() - 1, std::min({ys.size(), speed.size(), stay.size()}));
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        patrol.AddWaypoint({{xs[i], ys[i]}, speed[i], stay[i]});
    }
}

std::pair<std::vector<float>, std::vector<float>> TrapHelper::CurrentPatrolPositions(const Objects& targets) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Ref<SceneObject> target : targets) {
        const Vector3 position = target->GetTransform().Position();
        // Both lists keep the order of `targets`, so equal indices belong to the same object.
        xs.push_back(position.x);
        ys.push_back(position.z);
    }
    return {std::move(xs), std::move(ys)};
}

int TrapHelper::Warp(Ref<SceneObject> target, float x, float y) {
    return target->GetComponent<Patrol>()->Warp({x, 0, y});
}

bool TrapHelper::MultiWarp(const Objects& targets, const std::vector<float>& xs,
                           const std::vector<float>& ys) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A negative result also comes from a target whose patrol is not running. The targets
        // handled so far stay where they were put, including the one that failed.
        if (Warp(targets[i], At(xs, i), At(ys, i)) < 0) {
            return false;
        }
    }
    return true;
}

void TrapHelper::AddChase(Ref<SceneObject> obj, int id, float startRadius, float chaseRange, float chaseAreaX,
                          float chaseAreaY, float chaseAreaW, float chaseAreaH, int observeDirection) {
    using enum Chase::ObserveDirection;
    // The cast accepts numbers that name no direction, so the range is tested below: 4 stays Left,
    // while 5 or -1 becomes Any.
    const auto asked = static_cast<Chase::ObserveDirection>(observeDirection);
    obj->AddComponent<Chase>().AddChase(id, startRadius, chaseRange,
                                        {chaseAreaX, chaseAreaY, chaseAreaW, chaseAreaH},
                                        asked >= Any && asked <= Left ? asked : Any);
}

} // namespace Quarlow
