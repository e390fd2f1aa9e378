/*
 * Keeps the table of loaded scenes and the root objects of each. A `Scene` holds only an id, which
 * is looked up in `records` on use, so all copies of a handle turn false once `Scenes::Remove`
 * erases the record. `SceneObject` enters and leaves a scene's root map through `AddRoot` and
 * `RemoveRoot`, under an order number that it stores itself.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component_schedule.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <map>

namespace Engine {
namespace {

struct SceneRecord {
    std::string name;
    /// By `SceneObject::rootOrder_`.
    std::map<std::uint64_t, Ref<SceneObject>> roots;
};

// Ids from `Create` count up from 1, and 0 is the empty handle, so -1 collides with neither.
constexpr int kSurvivorsId = -1;

/// By id, which is also by age.
std::map<int, SceneRecord> records{{kSurvivorsId, {"Survivors", {}}}};
int lastId = 0;
// Shared by all scenes and never reused, so a root that is added again goes last.
std::uint64_t lastRootOrder = 0;
Scene active;
double lastSingleLoad = 0;

} // namespace

Scene::operator bool() const {
    return records.contains(id_);
}

std::string Scene::Name() const {
    return *this ? records.at(id_).name : "";
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    if (*this) {
        for (const auto& [order, root] : records.at(id_).roots) {
            roots.push_back(root);
        }
    }
    return roots;
}

Scene Scenes::Create(std::string name) {
    const Scene scene(++lastId);
    records[scene.id_].name = std::move(name);
    if (!active) {
        active = scene;
    }
    return scene;
}

void Scenes::Remove(Scene scene) {
    // Last callbacks may put new objects into the scene. A root that is dying further up the stack stays.
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        for (const Ref<SceneObject> root : scene.Roots()) {
            // An earlier root's callbacks may have destroyed this one or moved it to another
            // scene, since `Roots` returned a copy.
            if (root && !root->IsDying() && root->GetScene() == scene) {
                DestroyImmediate(root);
                destroyedAny = true;
            }
        }
    }
    if (scene != Survivors()) {
        records.erase(scene.id_);
    }
    // False here when the erased record was the active scene's.
    if (!active) {
        const std::vector<Scene> left = Loaded();
        active = left.empty() ? Scene() : left.front();
    }
}

std::vector<Scene> Scenes::Loaded() {
    std::vector<Scene> scenes;
    for (const auto& [id, record] : records) {
        if (id != kSurvivorsId) {
            scenes.push_back(Scene(id));
        }
    }
    return scenes;
}

Scene Scenes::Find(std::string_view name) {
    for (const auto& [id, record] : records) {
        if (id != kSurvivorsId && record.name == name) {
            return Scene(id);
        }
    }
    return {};
}

Scene Scenes::Active() {
    return active ? active : Create("");
}

bool Scenes::SetActive(Scene scene) {
    if (!scene || scene == Survivors()) {
        return false;
    }
    active = scene;
    return true;
}

Scene Scenes::Survivors() {
    return Scene(kSurvivorsId);
}

double Scenes::TimeSinceLoad() {
    return Time::Now() - lastSingleLoad;
}

void Scenes::AnnounceLoaded(Scene scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Set before the callbacks, so that `TimeSinceLoad` already counts from this load when
        // they ask.
        lastSingleLoad = Time::Now();
    }
    ComponentSchedule::Takers(Callback::Application).ForEach([=](Component& component) {
        component.OnSceneLoaded(scene, mode);
    });
    Guarded([=] { OnLoaded().Emit(scene, mode); });
}

Signal<Scene, LoadSceneMode>& Scenes::OnLoaded() {
    static Signal<Scene, LoadSceneMode> signal;
    return signal;
}

void Scenes::AddRoot(Scene scene, SceneObject& root) {
    if (scene) {
        root.rootOrder_ = ++lastRootOrder;
        records.at(scene.id_).roots.emplace(root.rootOrder_, root);
    }
}

void Scenes::RemoveRoot(Scene scene, SceneObject& root) {
    // Templates have no record, and a dying root can outlast its scene's; `at` would raise for
    // both.
    if (scene) {
        records.at(scene.id_).roots.erase(root.rootOrder_);
    }
}

} // namespace Engine
