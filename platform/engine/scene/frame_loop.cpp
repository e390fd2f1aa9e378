/*
 * Runs a frame as one fixed sequence of module steps, component callbacks, routines and deferred
 * destruction. Modules register steps per phase through `AddStep`, and `RunFrame` plays each
 * phase's list at its place. The physics phase repeats with each fixed step, so it may run several
 * times in a frame or not at all.
 */
#include "engine/scene/frame_loop.h"

#include "base/async/main_thread.h"
#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/time.h"

#include <array>
#include <deque>

namespace Engine {
namespace {

/// Deques, so that a step stays in place while it adds another.
std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(FramePhase::Count)> steps;
bool inFrame = false;

void RunSteps(FramePhase phase) {
    const auto& own = steps[static_cast<std::size_t>(phase)];
    // The size is read again each round, so a step that a running one adds to this phase still
    // runs in the same pass.
    for (std::size_t i = 0; i < own.size(); ++i) {
        Guarded(own[i]);
    }
}

// `Method` and `callback` are given separately and must belong together; the compiler does not
// check the pair.
template <auto Method, class... Arguments>
void CallTakers(Callback callback, Arguments... arguments) {
    ComponentSchedule::Takers(callback).ForEach(
        [=](Component& component) { (component.*Method)(arguments...); });
}

} // namespace

void FrameLoop::AddStep(FramePhase phase, std::function<void()> step) {
    steps.at(static_cast<std::size_t>(phase)).push_back(std::move(step));
}

void FrameLoop::RunFrame(double seconds) {
    if (std::exchange(inFrame, true)) {
        throw InvalidOperation("a frame cannot run inside another");
    }
    // Set up only after the check, as a refused nested call must leave the flag set for the frame
    // still running.
    const ScopeExit leave([] { inFrame = false; });
    Time::Advance(seconds);

    RunSteps(FramePhase::DeviceEvents);
    Guarded([] { MainThread::Drain(); });
    RunSteps(FramePhase::Loading);
    ComponentSchedule::StartNewcomers();

    while (Time::NextFixedStep()) {
        CallTakers<&Component::OnFixedStep>(Callback::FixedStep);
        RunSteps(FramePhase::Physics);
    }

    CallTakers<&Component::OnFrame>(Callback::Frame);
    RoutineScheduler::ResumeDue();
    for (const FramePhase phase : {FramePhase::Navigation, FramePhase::Directors, FramePhase::Animators,
                                   FramePhase::Particles, FramePhase::Sound, FramePhase::Video}) {
        RunSteps(phase);
    }

    CallTakers<&Component::OnLateFrame>(Callback::LateFrame);
    RunSteps(FramePhase::Layout);
    RunSteps(FramePhase::Cameras);
    RoutineScheduler::ResumeAtEndOfFrame();
    // Last, so that an object passed to `Destroy` in an earlier step stays until the frame's other
    // work is done.
    DestroyQueuedObjects();
}

void FrameLoop::AnnounceFocus(bool focused) {
    CallTakers<&Component::OnApplicationFocus>(Callback::Application, focused);
}

void FrameLoop::AnnouncePause(bool paused) {
    CallTakers<&Component::OnApplicationPause>(Callback::Application, paused);
}

} // namespace Engine
