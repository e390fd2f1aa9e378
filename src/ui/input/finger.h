#pragma once

#include "ui/input/touch_event_data.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarlow::UI {
class TouchEventBehaviour;
}

namespace Quarlow::UI::MirvEventSystem {

/// Where one kind of gesture stands for a finger: it may still begin, is under way, or is ruled out.
enum class GesturePhase { Enabled, Doing, Disabled };

/// The gestures of one touch, from its first sample to its last. It finds the receivers that take the touch,
/// recognises click, long press, drag and zoom, and fires their events there. A long press, a drag or a click
/// may hand the finger on to an ancestor; the receiver that loses it gets a cancel.
///
/// Any listener may destroy a target or drop the finger. The caller keeps the finger alive during a step.
class Finger : public std::enable_shared_from_this<Finger> {
public:
    /// A drag takes more pixels than this from the press, and a long press more seconds.
    static constexpr float kDragThreshold = 10;
    static constexpr double kLongPressThresholdTime = 0.5;

    struct Sample {
        /// Screen pixels.
        Vector2 position;
        /// Seconds since the finger's previous sample.
        double time = 0;
        float force = 0;
    };

    /// Returns the touch target, if there is one once the press has been reported.
    Ref<SceneObject> HandleTouchBegin(const Sample& sample);
    void HandleTouchMove(const Sample& sample);
    void HandleTouchEnd(const Sample& sample);
    void HandleTouchCancel(const Sample& sample);
    /// Frees its place in every receiver that still counts it, without an event.
    void LeaveReceivers();

    const TouchEventData& Data() const { return touchEventData_; }
    /// Set when a receiver drops or refuses the finger: its next sample then counts as a cancel.
    bool TouchCancel() const { return touchCancel_; }
    void SetTouchCancel(bool cancel) { touchCancel_ = cancel; }

private:
    using Handler = void (TouchEventBehaviour::*)(const TouchEventData&);

    /// The two fingers of a zoom.
    struct Pinch {
        /// From the second to the first.
        Vector2 span;
        Vector2 centre;
    };

    void Advance(const Sample& sample);
    void Send(Ref<SceneObject> target, Handler handler) const;

    bool CanProcessTouchBegin(TouchEventBehaviour& receiver);
    bool CanProcessZoom(TouchEventBehaviour& receiver);
    bool Join(TouchEventBehaviour& receiver);
    bool Retarget(Ref<SceneObject> target);
    void ReleaseTouchTarget(Handler handler);
    void ReleaseZoomTarget();
    void CancelTouch();

    void StepLongPress(double time);
    void StepDrag();
    void Finish(GesturePhase& gesture, Handler handler);
    void CancelLongPressAndDrag();

    std::optional<Pinch> CurrentPinch() const;
    void StepZoom();
    void BeginZoom(const Pinch& pinch);
    void MeasureZoom(const Pinch& pinch);
    void ResetZoom();
    void FinishZoom(Handler handler);

    TouchEventData touchEventData_;
    GesturePhase dragState_ = GesturePhase::Enabled;
    GesturePhase longState_ = GesturePhase::Enabled;
    GesturePhase clickState_ = GesturePhase::Enabled;
    GesturePhase zoomState_ = GesturePhase::Enabled;
    /// Seconds towards the long press.
    double heldTime_ = 0;
    /// The pinch's span when this finger's zoom began.
    Vector2 zoomOriginalVec_;
    /// Its receiver gets the pointer, long-press and drag events.
    Ref<SceneObject> targetWindow_;
    Ref<SceneObject> zoomTargetWindow_;
    /// Every receiver that has counted it, also those that refused it then.
    std::vector<Ref<TouchEventBehaviour>> receivers_;
    bool touchCancel_ = false;
};

} // namespace Quarlow::UI::MirvEventSystem
