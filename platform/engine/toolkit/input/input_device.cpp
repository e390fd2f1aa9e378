/*
 * Gathers touches and keys from their senders and hands them out once per frame. Senders append to
 * a batch under a mutex, while taps wait in a queue of their own. Deliver takes the batch, passes
 * its touches to the native touch library first, then starts the frame for Input and the current
 * event system and replays the events to both, touches before keys.
 */
#include "engine/toolkit/input/input_device.h"

#include "android/touch/native_touch.h"
#include "base/errors.h"
#include "base/format.h"
#include "engine/graphics/camera.h"
#include "engine/scene/guarded.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/input/event_system.h"
#include "engine/toolkit/input/input.h"
#include "engine/toolkit/layout/rect_transform.h"

#include <deque>
#include <mutex>

namespace Engine {
namespace {

struct KeyChange {
    KeyCode key;
    bool down;
};

struct Batch {
    std::vector<Touch> touches;
    std::vector<KeyChange> keys;
};

// Guards `waiting`, which several threads may fill.
std::mutex waitingMutex;
Batch waiting;
/// The halves of taps, of which each frame takes one. Main thread only.
std::deque<Touch> taps;

Batch TakeBatch() {
    const std::lock_guard lock(waitingMutex);
    // Swaps the batch out, so the lock is free again before handlers run. A handler may thus send
    // input itself, and that arrives in the next frame.
    Batch batch = std::exchange(waiting, {});
    // Two queued taps take four frames: down, up, down, up. Each half comes after the touches that
    // were sent for the same frame.
    if (!taps.empty()) {
        batch.touches.push_back(taps.front());
        taps.pop_front();
    }
    return batch;
}

Android::NativeTouch::Sample ToSample(const Touch& touch) {
    // The position becomes a fraction of the screen: x = 540 on a width of 1080 is sent as 0.5.
    return {.fingerId = touch.finger,
            .x = touch.position.x / static_cast<float>(Screen::Width()),
            .y = touch.position.y / static_cast<float>(Screen::Height()),
            .timestamp = std::llround(Time::UnscaledNow() * 1000),
            .phase = static_cast<std::int32_t>(touch.phase)};
}

template <class Action>
void WithEventSystem(Action action) {
    // Looked up anew for each event, so if a handler disables the current system, the next one
    // gets the events that follow.
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        Guarded([&] { action(*events); });
    }
}

} // namespace

void InputDevice::SendTouch(int finger, Vector2 position, TouchPhase phase) {
    const std::lock_guard lock(waitingMutex);
    waiting.touches.push_back({finger, position, phase});
}

void InputDevice::SendKey(KeyCode key, bool down) {
    const std::lock_guard lock(waitingMutex);
    waiting.keys.push_back({key, down});
}

void InputDevice::Tap(Vector2 position) {
    taps.push_back({0, position, TouchPhase::Began});
    taps.push_back({0, position, TouchPhase::Ended});
}

void InputDevice::Tap(const SceneObject& object) {
    Tap(ScreenPointOf(object));
}

Vector2 InputDevice::ScreenPointOf(const SceneObject& object) {
    Canvas::FitRoots();
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Inactive::Include);
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    // A canvas without a camera is fine: it is an overlay, and its world coordinates serve as
    // screen pixels below.
    if (!canvas && !camera) {
        throw InvalidOperation(Format("{0:q} is on no canvas, and there is no main camera", object.Path()));
    }
    // An object without a rectangle is represented by its own origin.
    const Ref<RectTransform> rect = RectTransform::Of(object);
    const Vector3 centre =
        object.GetTransform().TransformPoint(ToVector3(rect ? rect->Rect().Center() : Vector2{}));
    if (!camera) {
        return centre.Xy();
    }
    if (canvas) {
        return camera->WorldToScreenPoint(centre).Xy();
    }
    // A scene camera may draw into a texture of any size, which is then stretched over the screen.
    return Scale(camera->WorldToViewportPoint(centre).Xy(), ToVector2(Screen::Size()));
}

void InputDevice::Deliver() {
    const Batch batch = TakeBatch();
    for (const Touch& touch : batch.touches) {
        Android::NativeTouch::Post(ToSample(touch));
    }
    if (!batch.touches.empty()) {
        Android::NativeTouch::Flush();
    }

    // Last frame's marks go before this frame's events are applied; in the other order the new
    // presses would be wiped out.
    Input::BeginFrame();
    WithEventSystem([](EventSystem& events) { events.BeginFrame(); });
    for (const Touch& touch : batch.touches) {
        // Input comes first, so a handler that polls it sees the touch that it is being called
        // for.
        Input::Apply(touch);
        WithEventSystem([&](EventSystem& events) { events.Handle(touch); });
    }
    for (const KeyChange& change : batch.keys) {
        Input::Apply(change.key, change.down);
        // A key's release reaches just Input. A repeated press leaves Input unchanged, but is
        // still handled by the event system.
        if (change.down) {
            WithEventSystem([&](EventSystem& events) { events.Handle(change.key); });
        }
    }
}

} // namespace Engine
