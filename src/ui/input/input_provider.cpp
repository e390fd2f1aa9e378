/*
 * Carries touches from the touch library's callback to the main thread. The callback only appends
 * to a queue under a lock; `Update` empties that queue and steps the finger that has the sample's
 * id. A began sample creates the finger, later ones move it, and an ended or cancelled one takes
 * it out of the map. Fingers without a sample in that call are stepped with a repeat of their last
 * one.
 */
#include "ui/input/input_provider.h"

#include "android/java/java_object.h"
#include "android/touch/native_touch.h"
#include "base/ordered_map.h"
#include "base/scope_exit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/toolkit/input/touch.h"
#include "ui/input/finger.h"

#include <deque>
#include <mutex>

namespace Quarlow::UI::MirvEventSystem {
namespace {

using Engine::TouchPhase;

struct TouchDataAndroid {
    std::int64_t fingerId = 0;
    /// Screen pixels.
    Vector2 position;
    /// Seconds.
    double timestamp = 0;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 0;
};

// The last sample is the time base: the next step's elapsed time is measured from it.
struct HeldFinger {
    std::shared_ptr<Finger> finger;
    TouchDataAndroid lastSample;
};

struct State {
    /// Guards the queue. Recursive, so that a listener may queue a sample.
    std::recursive_mutex touchLock;
    std::deque<TouchDataAndroid> touchesAndroid;

    // Main thread only.
    OrderedMap<std::int64_t, HeldFinger> fingers;
    Event::NoTargetWindowGlobalEvent noTargetWindowGlobalEvent;
};

State& Input() {
    return Immortal<State>();
}

void BeginFinger(const TouchDataAndroid& touch) {
    const auto finger = std::make_shared<Finger>();
    // A second began sample for an id still held adds nothing, and `&&` then skips both the press
    // and the global event.
    if (Input().fingers.TryAdd(touch.fingerId, {finger, touch}) &&
        !finger->HandleTouchBegin({touch.position, 0, touch.pressure})) {
        Input().noTargetWindowGlobalEvent.FireEvent(finger->Data(), nullptr);
    }
}

void StepFinger(const TouchDataAndroid& touch) {
    HeldFinger* held = Input().fingers.Find(touch.fingerId);
    if (!held) {
        return;
    }
    // This copy keeps the finger alive while listeners run, also after `Remove` has dropped the
    // map's entry.
    const std::shared_ptr<Finger> finger = held->finger;
    // Computed before `lastSample` is overwritten: a stamp of 2.016 after one of 2.000 gives 0.016
    // seconds.
    const Finger::Sample sample{touch.position, touch.timestamp - held->lastSample.timestamp, touch.pressure};
    // A finger that its receiver has dropped ends as a cancel here, even if this sample says it
    // was lifted.
    const bool cancelled = touch.phase == TouchPhase::Canceled || finger->TouchCancel();
    if (!cancelled && touch.phase != TouchPhase::Ended) {
        held->lastSample = touch;
        finger->HandleTouchMove(sample);
        return;
    }
    // Out of the map before any listener runs, so that an exception cannot leave a finished finger
    // behind. The scope exit then frees its places in the receivers on either path.
    Input().fingers.Remove(touch.fingerId);
    const ScopeExit leave([&finger] { finger->LeaveReceivers(); });
    if (cancelled) {
        finger->HandleTouchCancel(sample);
    } else {
        finger->HandleTouchEnd(sample);
    }
}

void ProcessTouchInput(const TouchDataAndroid& touch) {
    const Engine::CallbackScope scope;
    if (touch.phase == TouchPhase::Began) {
        BeginFinger(touch);
    } else if (touch.phase > TouchPhase::Began && touch.phase <= TouchPhase::Canceled) {
        // The phase was cast from a plain integer, so values outside the enumeration's range are
        // dropped here.
        StepFinger(touch);
    }
}

/// The touch library is silent about a resting finger, whose long press needs steps to mature.
void RepeatLastSample(std::int64_t fingerId) {
    // The step stores this copy as the new last sample, so repeats add up: 2.000 becomes 2.016 and
    // then 2.032 at 16 ms a frame.
    TouchDataAndroid touch = Input().fingers.At(fingerId).lastSample;
    touch.phase = TouchPhase::Stationary;
    touch.timestamp += Time::UnscaledDeltaTime();
    ProcessTouchInput(touch);
}

} // namespace

void InputProvider::Init() {
    Android::JavaClass("com.quarlow.NativeTouch").CallStatic("StartNativeTouch");
    Android::NativeTouch::RegisterCallback(&NativeTouchCallback);
}

void InputProvider::NativeTouchCallback(std::int32_t fingerId, float xScale, float yScale,
                                        std::int64_t timestamp, std::int32_t phase, float pressure) {
    const std::lock_guard lock(Input().touchLock);
    Input().touchesAndroid.push_back(
        {.fingerId = fingerId,
         .position = Scale(ToVector2(Engine::Screen::Size()), Vector2{xScale, yScale}),
         .timestamp = static_cast<double>(timestamp) / 1000,
         .phase = static_cast<TouchPhase>(phase),
         .pressure = pressure});
}

void InputProvider::Update() {
    const std::lock_guard lock(Input().touchLock);
    std::deque<TouchDataAndroid>& queue = Input().touchesAndroid;
    std::vector<std::int64_t> seen;
    // The count is taken once. Samples that a listener queues meanwhile wait for the next call, so
    // they cannot keep this loop going.
    for (std::size_t left = queue.size(); left > 0; --left) {
        const TouchDataAndroid touch = queue.front();
        // Popped before the step, so that an exception leaves only the later samples queued.
        queue.pop_front();
        seen.push_back(touch.fingerId);
        ProcessTouchInput(touch);
    }
    for (const std::int64_t fingerId : Input().fingers.Keys()) {
        if (std::ranges::find(seen, fingerId) == seen.end()) {
            RepeatLastSample(fingerId);
        }
    }
}

Event::NoTargetWindowGlobalEvent& InputProvider::NoTargetWindowGlobalEvent() {
    return Input().noTargetWindowGlobalEvent;
}

} // namespace Quarlow::UI::MirvEventSystem
