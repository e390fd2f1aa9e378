/*
 * Finds the object that can take a gesture by walking up from the touched one, and makes whole
 * subtrees let go of their fingers. The upward searches differ only in the test that they hand to
 * `FindUpwards`.
 */
#include "ui/input/receiver_search.h"

namespace Quarlow::UI::MirvEventSystem::Utility {
namespace {

// Inactive objects are included, so hidden parts of a subtree let go too.
std::vector<Ref<TouchEventBehaviour>> ReceiversBelow(Ref<SceneObject> object) {
    return object ? object->GetComponentsInChildren<TouchEventBehaviour>(Inactive::Include)
                  : std::vector<Ref<TouchEventBehaviour>>();
}

} // namespace

Ref<TouchEventBehaviour> ReceiverOf(Ref<SceneObject> object) {
    return object ? object->GetComponent<TouchEventBehaviour>() : nullptr;
}

Ref<SceneObject> GetCanProcessClickObject(Ref<SceneObject> object) {
    return FindUpwards(object, &TouchEventBehaviour::HasClickListener);
}

Ref<SceneObject> GetCanProcessLongPressObject(Ref<SceneObject> object) {
    return FindUpwards(object, &TouchEventBehaviour::HasLongPressListener);
}

Ref<SceneObject> GetCanProcessZoomBeginObject(Ref<SceneObject> object) {
    return FindUpwards(object, &TouchEventBehaviour::HasZoomListener);
}

Ref<SceneObject> GetCanProcessBeginDragObject(Ref<SceneObject> object) {
    return FindUpwards(object, [object](const TouchEventBehaviour& receiver) {
        // The object's own count already includes this finger. With a limit of 1 and one finger
        // held, the object passes (1 + 0), while an ancestor holding another finger fails (1 + 1).
        const bool counted = receiver.OwnerRef() == object;
        return receiver.HasDragListener() &&
               receiver.FingerNum() + (counted ? 0 : 1) <= receiver.canProcessFingerNum;
    });
}

void CancelFingerTouch(Ref<SceneObject> object) {
    for (const auto receiver : ReceiversBelow(object)) {
        receiver->FingersCancel();
    }
}

void RemoveAllChildTouchFinger(Ref<SceneObject> object) {
    for (const auto receiver : ReceiversBelow(object)) {
        // Nothing here sets this back to true.
        receiver->canProcessTouch = false;
        receiver->FingersCancel();
    }
}

} // namespace Quarlow::UI::MirvEventSystem::Utility
