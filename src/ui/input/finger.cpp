/*
 * Follows one finger from touch to release and turns its samples into pointer, click, long-press,
 * drag and zoom events. The first sample picks a touch target and a zoom target by searching
 * upwards from the front hit; each later one updates the event data, then steps the gestures. Each
 * gesture is Enabled, Doing or Disabled, and one that begins disables its rivals. A zoom needs two
 * fingers, which find each other through the zoom target's finger list.
 */
#include "ui/input/finger.h"

#include "core/log/log.h"
#include "engine/toolkit/input/event_system.h"
#include "ui/input/receiver_search.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::UI::MirvEventSystem {
namespace {

using enum GesturePhase;
using Receiver = TouchEventBehaviour;
using Utility::ReceiverOf;

/// Logs every hit, the hindmost first.
Ref<SceneObject> FrontHit(Vector2 position) {
    std::vector<Engine::RaycastResult> hits;
    Engine::Raycaster::RaycastAll(position, hits);
    // Hits without an object go first, since the loop below asks each one for its path.
    std::erase_if(hits, [](const Engine::RaycastResult& hit) { return !hit.object; });
    if (hits.empty()) {
        return nullptr;
    }
    std::string paths;
    for (const Engine::RaycastResult& hit : hits) {
        // Inserting at the start reverses the order: hits A and then B end up as ",/B,/A" when
        // those are their paths.
        paths.insert(0, ",/" + hit.object->Path());
    }
    Log::LogInfo("Finger ", "Raycast obj in list " + paths);
    return hits.front().object;
}

} // namespace

Ref<SceneObject> Finger::HandleTouchBegin(const Sample& sample) {
    // A whole new value is assigned, so nothing of an earlier touch is left, speeds included.
    touchEventData_ = {.pressPosition = sample.position,
                       .position = sample.position,
                       .deltaTime = sample.time,
                       .pressure = sample.force,
                       .scale = 1};
    if (!Engine::EventSystem::Current()) {
        return nullptr;
    }
    const Ref<SceneObject> hit = FrontHit(sample.position);
    // The test has a side effect: a receiver that counts the finger keeps it even if it then
    // declines to be the target. `receivers_` remembers them all.
    targetWindow_ =
        Utility::FindUpwards(hit, [this](Receiver& receiver) { return CanProcessTouchBegin(receiver); });
    // Searched separately from the same hit, so the zoom target can be another object than the
    // touch target.
    zoomTargetWindow_ =
        Utility::FindUpwards(hit, [this](Receiver& receiver) { return CanProcessZoom(receiver); });
    Send(targetWindow_, &Receiver::OnPointerDown);
    return targetWindow_;
}

void Finger::HandleTouchMove(const Sample& sample) {
    Advance(sample);
    // A sample without time keeps the last speeds and avoids a division by zero. Moving by (30,
    // -10) in 0.02 gives speeds of 1500 and -500.
    if (sample.time > 0) {
        touchEventData_.xSpeed = touchEventData_.delta.x / sample.time;
        touchEventData_.ySpeed = touchEventData_.delta.y / sample.time;
    }
    // Comes first because a zoom that begins cancels and disables long press and drag, and can
    // drop the touch target checked next.
    StepZoom();
    if (targetWindow_) {
        Send(targetWindow_, &Receiver::OnPointerMove);
        StepLongPress(sample.time);
        StepDrag();
    }
}

void Finger::HandleTouchEnd(const Sample& sample) {
    Advance(sample);
    FinishZoom(&Receiver::OnEndZoom);
    Finish(longState_, &Receiver::OnEndLongPress);
    Finish(dragState_, &Receiver::OnEndDrag);
    // A long press, drag or zoom has disabled the click by now. If another object takes the click,
    // the old target gets a pointer cancel, and the new one gets the click and the pointer up
    // without a pointer down.
    if (clickState_ == Enabled && UIManager::RectangleContainsScreenPoint(targetWindow_, sample.position) &&
        Retarget(Utility::GetCanProcessClickObject(targetWindow_))) {
        Send(targetWindow_, &Receiver::OnPointerClick);
    }
    ReleaseTouchTarget(&Receiver::OnPointerUp);
}

void Finger::HandleTouchCancel(const Sample& sample) {
    Advance(sample);
    // A zoom target without a zoom under way needs no event; `CancelTouch` below lets go of it.
    if (zoomState_ == Doing) {
        FinishZoom(&Receiver::OnCancelZoom);
    }
    CancelLongPressAndDrag();
    CancelTouch();
}

void Finger::LeaveReceivers() {
    // Targets released earlier are still listed, and the list does not tell touch from zoom, so
    // both removals are called on each receiver.
    for (const Ref<Receiver> receiver : std::exchange(receivers_, {})) {
        if (receiver) {
            receiver->RemoveFinger(*this);
            receiver->RemoveZoomFinger(*this);
        }
    }
}

void Finger::Advance(const Sample& sample) {
    if (sample.time > 0) {
        touchEventData_.deltaTime = sample.time;
    }
    // The delta needs the old position, so it is taken before that is overwritten.
    touchEventData_.delta = sample.position - touchEventData_.position;
    touchEventData_.position = sample.position;
    touchEventData_.pressure = sample.force;
    // Zoom values last for one sample: they go back to neutral here, and only `MeasureZoom` fills
    // them again.
    touchEventData_.scale = 1;
    touchEventData_.zoomAngle = 0;
    touchEventData_.zoomCentralPos = {};
}

void Finger::Send(Ref<SceneObject> target, Handler handler) const {
    if (const Ref<Receiver> receiver = ReceiverOf(target)) {
        std::invoke(handler, *receiver, touchEventData_);
    }
}

bool Finger::CanProcessTouchBegin(Receiver& receiver) {
    // The order matters: an empty receiver is never asked to count the finger, and only one that
    // has counted it is joined.
    return !receiver.IsEmpty() && receiver.AddFinger(shared_from_this()) && Join(receiver);
}

bool Finger::CanProcessZoom(Receiver& receiver) {
    return receiver.HasZoomListener() && receiver.AddZoomFinger(shared_from_this()) && Join(receiver);
}

/// The last receiver to count a new finger decides whether it is cancelled.
bool Finger::Join(Receiver& receiver) {
    receivers_.emplace_back(receiver);
    touchCancel_ = !receiver.canProcessTouch;
    return receiver.canProcessTouch;
}

/// The target becomes the touch target even when it has no room to count the finger. False without one.
bool Finger::Retarget(Ref<SceneObject> target) {
    if (target && target != targetWindow_) {
        // This also drops the zoom target, so a touch handed to another object can no longer turn
        // into a zoom.
        CancelTouch();
        if (const Ref<Receiver> receiver = ReceiverOf(target);
            receiver && receiver->AddFinger(shared_from_this())) {
            receivers_.push_back(receiver);
        }
        targetWindow_ = target;
    }
    return static_cast<bool>(target);
}

void Finger::ReleaseTouchTarget(Handler handler) {
    // Sent before the finger is removed, so the receiver still counts it while handling its last
    // event.
    Send(targetWindow_, handler);
    if (const Ref<Receiver> receiver = ReceiverOf(std::exchange(targetWindow_, {}))) {
        receiver->RemoveFinger(*this);
    }
}

void Finger::ReleaseZoomTarget() {
    if (const Ref<Receiver> receiver = ReceiverOf(std::exchange(zoomTargetWindow_, {}))) {
        receiver->RemoveZoomFinger(*this);
    }
}

void Finger::CancelTouch() {
    ReleaseTouchTarget(&Receiver::OnPointerCancel);
    // The zoom target is let go without an event; callers with a zoom to report do so beforehand.
    ReleaseZoomTarget();
}

void Finger::StepLongPress(double time) {
    // On the step that crosses the threshold only the begin event is sent; `OnLongPress` follows
    // from the next step on. As beginning disables the drag, `StepDrag` cannot start one in the
    // same step.
    if (longState_ == Doing) {
        Send(targetWindow_, &Receiver::OnLongPress);
    } else if (longState_ == Enabled) {
        heldTime_ += time;
        if (heldTime_ > kLongPressThresholdTime &&
            Retarget(Utility::GetCanProcessLongPressObject(targetWindow_))) {
            dragState_ = clickState_ = Disabled;
            longState_ = Doing;
            Send(targetWindow_, &Receiver::OnBeginLongPress);
        }
    }
}

void Finger::StepDrag() {
    // `Retarget` stands last in the condition below because it may cancel the current target,
    // which must not happen before the finger has moved far enough.
    if (dragState_ == Doing) {
        Send(targetWindow_, &Receiver::OnDrag);
    } else if (dragState_ == Enabled &&
               Distance(touchEventData_.pressPosition, touchEventData_.position) > kDragThreshold &&
               Retarget(Utility::GetCanProcessBeginDragObject(targetWindow_))) {
        longState_ = clickState_ = Disabled;
        dragState_ = Doing;
        Send(targetWindow_, &Receiver::OnBeginDrag);
    }
}

/// Ends a long press or a drag, if it is under way.
void Finger::Finish(GesturePhase& gesture, Handler handler) {
    if (gesture == Doing) {
        gesture = Enabled;
        Send(targetWindow_, handler);
    }
}

void Finger::CancelLongPressAndDrag() {
    Finish(longState_, &Receiver::OnCancelLongPress);
    Finish(dragState_, &Receiver::OnCancelDrag);
}

/// Absent unless the zoom target lists two fingers. The other one stands where its own last step left it.
std::optional<Finger::Pinch> Finger::CurrentPinch() const {
    const Ref<Receiver> receiver = ReceiverOf(zoomTargetWindow_);
    if (!receiver || receiver->ZoomFingerList().size() < 2) {
        return std::nullopt;
    }
    const Vector2 first = receiver->ZoomFingerList()[0]->Data().position;
    const Vector2 second = receiver->ZoomFingerList()[1]->Data().position;
    // Fingers at (100, 0) and (300, 0) give a span of (-200, 0) and a centre of (200, 0).
    return Pinch{first - second, (first + second) / 2};
}

void Finger::StepZoom() {
    if (!zoomTargetWindow_) {
        return;
    }
    const std::optional<Pinch> pinch = CurrentPinch();
    // The step that begins a zoom sends no `OnZoom`. If the second finger has gone while a zoom
    // was under way, the state is reset without an event.
    if (zoomState_ == Enabled && pinch) {
        BeginZoom(*pinch);
    } else if (zoomState_ == Doing && pinch) {
        MeasureZoom(*pinch);
        Send(zoomTargetWindow_, &Receiver::OnZoom);
    } else if (zoomState_ == Doing) {
        ResetZoom();
    }
}

void Finger::BeginZoom(const Pinch& pinch) {
    const Ref<SceneObject> listening = Utility::GetCanProcessZoomBeginObject(zoomTargetWindow_);
    if (!listening) {
        return;
    }
    if (listening != zoomTargetWindow_) { // The target has lost its listeners, and a zoom is not handed on.
        CancelTouch();
        return;
    }
    // Scale and angle are measured against this span for the rest of the zoom.
    zoomOriginalVec_ = pinch.span;
    CancelLongPressAndDrag();
    // The cancel events above run receivers' handlers, so the target is checked again before the
    // zoom starts.
    if (zoomTargetWindow_) {
        dragState_ = longState_ = clickState_ = Disabled;
        zoomState_ = Doing;
        Send(zoomTargetWindow_, &Receiver::OnBeginZoom);
    }
}

void Finger::MeasureZoom(const Pinch& pinch) {
    // Fingers that began on the same point have no distance to divide by, and the neutral values
    // stay. Otherwise a span grown from 200 to 300 gives a scale of 1.5.
    if (const float zoomDistance = zoomOriginalVec_.Magnitude(); zoomDistance != 0) {
        touchEventData_.scale = pinch.span.Magnitude() / zoomDistance;
        touchEventData_.zoomCentralPos = pinch.centre;
        touchEventData_.zoomAngle = SignedAngle(zoomOriginalVec_, pinch.span);
    }
}

/// The finger may drag again, but no longer click or long-press.
void Finger::ResetZoom() {
    zoomOriginalVec_ = {};
    dragState_ = zoomState_ = Enabled;
}

/// Leaves the zoom target. Only the first finger to leave a zoom reports that.
void Finger::FinishZoom(Handler handler) {
    const Ref<SceneObject> target = zoomTargetWindow_;
    // Must be read before the release below, which clears the target and takes this finger off its
    // list, leaving no pair to measure.
    const std::optional<Pinch> pinch = zoomState_ == Doing ? CurrentPinch() : std::nullopt;
    ReleaseZoomTarget();
    if (pinch) {
        // Measured before the reset, which clears the original span it is compared with.
        MeasureZoom(*pinch);
        ResetZoom();
        Send(target, handler);
    }
}

} // namespace Quarlow::UI::MirvEventSystem
