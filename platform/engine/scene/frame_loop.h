#pragma once

#include <functional>

namespace Engine {

/// The places in a frame where the engine's other modules do their work, in order.
enum class FramePhase {
    /// First in the frame, before the main thread's continuations.
    DeviceEvents,
    /// Asynchronous loads, before any `OnStart`.
    Loading,
    /// In every fixed step, after `OnFixedStep`.
    Physics,
    /// These six follow `OnFrame` and the routines.
    Navigation,
    Directors,
    Animators,
    Particles,
    Sound,
    Video,
    /// After `OnLateFrame`.
    Layout,
    /// Followed only by the routines that wait for the frame's end, and by deferred destruction.
    Cameras,
    Count
};

class FrameLoop {
public:
    /// Adds a step for the rest of the run, after those of its phase. It runs as an engine callback.
    static void AddStep(FramePhase phase, std::function<void()> step);

    /// Advances time by that much and runs one frame. Raises `InvalidOperation` inside a frame.
    static void RunFrame(double seconds);

    /// Tell every running component.
    static void AnnounceFocus(bool focused);
    static void AnnouncePause(bool paused);
};

} // namespace Engine
