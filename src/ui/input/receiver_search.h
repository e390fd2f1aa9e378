#pragma once

#include "ui/input/touch_event_behaviour.h"

/// Finds the touch receivers on, above and below an object. A null object has none.
namespace Quarlow::UI::MirvEventSystem::Utility {

Ref<TouchEventBehaviour> ReceiverOf(Ref<SceneObject> object);

/// The nearest object, from this one upwards, with a receiver that `accepts`. That must not call out.
template <class Accepts>
Ref<SceneObject> FindUpwards(Ref<SceneObject> object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        if (const auto receiver = ReceiverOf(object); receiver && std::invoke(accepts, *receiver)) {
            return object;
        }
    }
    return nullptr;
}

/// The nearest object whose receiver listens to the gesture.
Ref<SceneObject> GetCanProcessClickObject(Ref<SceneObject> object);
Ref<SceneObject> GetCanProcessLongPressObject(Ref<SceneObject> object);
Ref<SceneObject> GetCanProcessZoomBeginObject(Ref<SceneObject> object);
/// For a finger that `object` holds: an ancestor must also have room for it.
Ref<SceneObject> GetCanProcessBeginDragObject(Ref<SceneObject> object);

/// Drops the fingers that the object and its descendants hold.
void CancelFingerTouch(Ref<SceneObject> object);
/// The same before they are destroyed: they refuse new fingers too.
void RemoveAllChildTouchFinger(Ref<SceneObject> object);

} // namespace Quarlow::UI::MirvEventSystem::Utility
