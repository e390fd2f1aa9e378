#include "core/helpers/scene_object_helper.h"

#include "core/events/base_event_component.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::Common {

std::string SceneObjectHelper::GetTransformPath(Ref<SceneObject> object) {
    return object->Path();
}

void SceneObjectHelper::HandleSceneObjectRecursion(Ref<SceneObject> object, const Action& action) {
    const Engine::CallbackScope scope;
    action(*object);
    if (object) {
        TraverseChildren(object,
                         [&action](SceneObject& child) { HandleSceneObjectRecursion(child, action); });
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
