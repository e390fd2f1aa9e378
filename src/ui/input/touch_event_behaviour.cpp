/*
 * Keeps the fingers that a UI object has taken and passes their gestures on to its listeners.
 * Touch and zoom fingers sit in separate lists with separate limits, but are dropped together.
 * Events leave through `Fire`, which adds the table of the cached window. Press, release and click
 * are wrapped in global events, and the end of a drag first visits the drop targets under the
 * finger.
 */
#include "ui/input/touch_event_behaviour.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/input/raycaster.h"
#include "ui/events/drop_event_behaviour.h"
#include "ui/events/global_ui_event.h"
#include "ui/input/finger.h"

namespace Quarlow::UI {
namespace {

using MirvEventSystem::Finger;

constexpr std::size_t kMaxZoomFingers = 2;

/// Kept between drags for its capacity.
std::vector<Engine::RaycastResult> raycastResults;

// One event with a listener is enough. The fold is true only if all are empty, and the result is
// its negation.
bool AnyListener(const auto&... events) {
    return !(events.IsEmpty() && ...);
}

void Clear(auto&... events) {
    (events.Clear(), ...);
}

// Matches by address. A finger that is not in the list removes nothing, so leaving twice does no
// harm.
void Remove(std::vector<TouchEventBehaviour::FingerPtr>& fingers, const Finger& finger) {
    std::erase_if(fingers, [&finger](const auto& held) { return held.get() == &finger; });
}

// The fields not named here, such as the speeds, the pressure and the scale, stay 0.
TouchEventData FromPointer(const Engine::PointerEventData& data) {
    return {.pressPosition = data.pressPosition, .position = data.position, .delta = data.delta};
}

} // namespace

Description<TouchEventBehaviour> TouchEventBehaviour::Describe() {
    // `ReceiverOf` asks an object for a single receiver, which relies on there being one per
    // object.
    return Engine::Declare<TouchEventBehaviour, BaseEventComponent>("Quarlow.UI.TouchEventBehaviour")
        .Field("canProcessFingerNum", &TouchEventBehaviour::canProcessFingerNum)
        .Field("zoomEnable", &TouchEventBehaviour::zoomEnable)
        .OnePerObject();
}

bool TouchEventBehaviour::IsEmpty() const {
    return !AnyListener(pointerDownEvent, pointerMoveEvent, pointerUpEvent, pointerCancelEvent,
                        pointerClickEvent, pointerEnterEvent, pointerExitEvent) &&
           !HasLongPressListener() && !HasDragListener();
}

bool TouchEventBehaviour::HasLongPressListener() const {
    return AnyListener(beginLongPressEvent, longPressEvent, endLongPressEvent, cancelLongPressEvent);
}

bool TouchEventBehaviour::HasDragListener() const {
    return AnyListener(beginDragEvent, dragEvent, endDragEvent, cancelDragEvent);
}

bool TouchEventBehaviour::HasZoomListener() const {
    return AnyListener(beginZoomEvent, zoomEvent, endZoomEvent, cancelZoomEvent);
}

void TouchEventBehaviour::ClearAllEvents() {
    Clear(pointerDownEvent, pointerMoveEvent, pointerUpEvent, pointerEnterEvent, pointerExitEvent,
          pointerClickEvent, pointerCancelEvent);
    Clear(beginLongPressEvent, longPressEvent, endLongPressEvent, cancelLongPressEvent);
    Clear(beginDragEvent, dragEvent, endDragEvent, cancelDragEvent);
    Clear(beginZoomEvent, zoomEvent, endZoomEvent, cancelZoomEvent);
}

bool TouchEventBehaviour::AddFinger(const FingerPtr& finger) {
    // Duplicates are not looked for: a finger added twice would take two places until
    // `RemoveFinger` erases both.
    if (!HasRoom()) {
        return false;
    }
    fingers_.push_back(finger);
    return true;
}

bool TouchEventBehaviour::AddZoomFinger(const FingerPtr& finger) {
    if (!zoomEnable || zoomFingerList_.size() == kMaxZoomFingers) {
        return false;
    }
    zoomFingerList_.push_back(finger);
    return true;
}

void TouchEventBehaviour::RemoveFinger(const Finger& finger) {
    Remove(fingers_, finger);
}

void TouchEventBehaviour::RemoveZoomFinger(const Finger& finger) {
    Remove(zoomFingerList_, finger);
}

void TouchEventBehaviour::FingersCancel() {
    // A finger may be in both lists; marking it twice changes nothing. The input provider still
    // holds it and reads the mark at its next sample, which is where the cancel events come from.
    for (std::vector<FingerPtr>* held : {&fingers_, &zoomFingerList_}) {
        for (const FingerPtr& finger : *held) {
            finger->SetTouchCancel(true);
        }
        held->clear();
    }
}

void TouchEventBehaviour::OnPointerDown(const TouchEventData& eventData) {
    FireBetween(GlobalUIEvent::PointerWillDownEvent(), pointerDownEvent, GlobalUIEvent::PointerDidDownEvent(),
                eventData);
}

void TouchEventBehaviour::OnPointerUp(const TouchEventData& eventData) {
    FireBetween(GlobalUIEvent::PointerWillUpEvent(), pointerUpEvent, GlobalUIEvent::PointerDidUpEvent(),
                eventData);
}

void TouchEventBehaviour::OnPointerClick(const TouchEventData& eventData) {
    FireBetween(GlobalUIEvent::PointerWillClickEvent(), pointerClickEvent,
                GlobalUIEvent::PointerDidClickEvent(), eventData);
}

void TouchEventBehaviour::OnEndDrag(const TouchEventData& eventData) {
    // The scope spans both steps, because `endDragEvent` is still used after the drop listeners
    // have run.
    const Engine::CallbackScope scope;
    DeliverDrops(eventData);
    Fire(endDragEvent, eventData);
}

void TouchEventBehaviour::OnCanvasGroupChanged() {
    // Either reason is enough: this receiver's own switch, or a canvas group that disallows
    // interaction.
    if (!interactable || !Engine::CanvasGroup::AllowInteraction(Owner())) {
        FingersCancel();
    }
}

void TouchEventBehaviour::OnPointerEnter(const Engine::PointerEventData& data) {
    Fire(pointerEnterEvent, FromPointer(data));
}

void TouchEventBehaviour::OnPointerExit(const Engine::PointerEventData& data) {
    Fire(pointerExitEvent, FromPointer(data));
}

// The table is that of the window fetched in `OnWake`.
void TouchEventBehaviour::Fire(const Event::PointerEvent& event, const TouchEventData& eventData) const {
    event.FireEvent(eventData, luaWindow_.Table());
}

void TouchEventBehaviour::Fire(const Event::LongPressEvent& event, const TouchEventData& eventData) const {
    event.FireEvent(eventData, luaWindow_.Table());
}

void TouchEventBehaviour::FireBetween(const Event::PointerEvent& before, const Event::PointerEvent& own,
                                      const Event::PointerEvent& after,
                                      const TouchEventData& eventData) const {
    // Covers all three events: the later ones still need this object after the earlier listeners
    // have run.
    const Engine::CallbackScope scope;
    Fire(before, eventData);
    Fire(own, eventData);
    Fire(after, eventData);
}

void TouchEventBehaviour::DeliverDrops(const TouchEventData& eventData) const {
    // Taken out of the shared buffer while listeners run. If one of them ends another drag, that
    // call fills a vector of its own and leaves the hits of this loop alone. After an exception
    // the buffer is merely empty, and grows again at the next drag.
    std::vector<Engine::RaycastResult> hits = std::move(raycastResults);
    Engine::Raycaster::RaycastAll(eventData.position, hits);
    const Ref<SceneObject> dragged = OwnerRef();
    // Hits inside the dragged object's own subtree are skipped, or it could be dropped onto its
    // own parts. Every other hit that has a `DropEventBehaviour` gets the drop, not just the
    // first.
    for (const Engine::RaycastResult& hit : hits) {
        // An earlier drop may have destroyed either.
        if (!hit.object || (dragged && hit.object->IsChildOf(*dragged))) {
            continue;
        }
        if (const auto target = hit.object->GetComponent<DropEventBehaviour>()) {
            target->OnDrop(eventData, luaWindow_.Table());
        }
    }
    raycastResults = std::move(hits);
}

} // namespace Quarlow::UI
