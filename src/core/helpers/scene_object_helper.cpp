#include "core/helpers/scene_object_helper.h"

#include "core/events/base_event_component.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace Quarlow::Common {

std::string SceneObjectHelper::GetTransformPath(Ref<SceneObject> object) {
    return object->Path();
}

void SceneObjectHelper::HandleSceneObjectRecursion(Ref<SceneObject> object, const Action& action) {
    const Engine::CallbackScope scope;
    action(*object);
    // Each object on the way down with the index of its next child, as an explicit stack, since content
    // chooses how deep a tree goes. Counts are read afresh, so that the walk sees what the actions change.
    struct Level {
        Ref<SceneObject> parent;
        int next = 0;
    };
    std::vector<Level> levels;
    if (object) {
        levels.push_back({object});
    }
    while (!levels.empty()) {
        Level& level = levels.back();
        const SceneObject* parent = level.parent.Get();
        if (parent == nullptr || level.next >= parent->ChildCount()) {
            levels.pop_back();
            continue;
        }
        const Ref<SceneObject> child = parent->Child(level.next++);
        action(*child);
        if (child) {
            levels.push_back({child});
        }
    }
}

void SceneObjectHelper::TraverseChildren(Ref<SceneObject> object, const Action& action) {
    const Engine::CallbackScope scope;
    const SceneObject& parent = *object;
    for (int index = 0; parent.IsAlive() && index < parent.ChildCount(); ++index) {
        action(parent.Child(index));
    }
}

void SceneObjectHelper::ClearAllEvents(SceneObject& object) {
    const Engine::CallbackScope scope;
    for (const auto component : object.GetComponentsInChildren<BaseEventComponent>(Inactive::Include)) {
        if (component) {
            component->ClearAllEvents();
        }
    }
}

void SceneObjectHelper::DestroyObject(Ref<SceneObject> object) {
    if (object) {
        ClearAllEvents(*object);
        Engine::Destroy(object);
    }
}

} // namespace Quarlow::Common
