#include "engine/scene/routine.h"

#include "base/errors.h"
#include "base/small_stack.h"
#include "engine/scene/guarded.h"
#include "engine/scene/time.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    /// What the routine waits for. It goes on when all that is set here holds.
    struct Wait {
        bool endOfFrame = false;
        std::int64_t afterFrame = -1;
        double time = 0;
        double unscaledTime = 0;
        std::shared_ptr<const AsyncOperation> operation;
        Task<> task;
        std::shared_ptr<RoutineState> routine;
        /// Whether `routine` was started by the wait, and so stops with the waiter.
        bool ownsRoutine = false;
    };

    bool IsDue() const {
        return Time::FrameCount() > wait.afterFrame && Time::Now() >= wait.time &&
               Time::UnscaledNow() >= wait.unscaledTime && (!wait.operation || wait.operation->IsDone()) &&
               (!wait.task || wait.task.IsCompleted()) && (!wait.routine || wait.routine->done);
    }

    std::coroutine_handle<Routine::promise_type> coroutine;
    Wait wait;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool done = false;
};

namespace {

/// In starting order. Those that are done leave after each pass.
std::vector<std::shared_ptr<RoutineState>> routines;

void FreeFrame(RoutineState& state) {
    state.wait = {};
    if (state.coroutine) {
        std::exchange(state.coroutine, {}).destroy();
    }
}

/// A routine stops the one that it started and waits for, and that one the next, as deep as a script chains
/// them: all are marked first, and their frames freed from the innermost out.
void Stop(std::shared_ptr<RoutineState> state) {
    const CallbackScope scope;
    std::vector<std::shared_ptr<RoutineState>> chain;
    for (; state && !std::exchange(state->done, true);
         state = state->wait.ownsRoutine ? state->wait.routine : nullptr) {
        chain.push_back(state);
    }
    for (auto stopped = chain.rbegin(); stopped != chain.rend(); ++stopped) {
        if (!(*stopped)->running) {
            FreeFrame(**stopped);
        }
    }
}

/// Resumes the routine, and each waiter of one that ends, depth first in the order that they began to wait.
/// An explicit stack, since a script chooses how long a chain of waiters grows.
void Resume(std::shared_ptr<RoutineState> first) {
    const CallbackScope scope;
    struct Due {
        std::weak_ptr<RoutineState> waiter;
        /// What it waited for; null for the first.
        std::shared_ptr<RoutineState> ended;
    };
    Base::SmallStack<Due, 8> pending;
    pending.Push({first, nullptr});
    while (!pending.Empty()) {
        const Due due = pending.Pop();
        const std::shared_ptr<RoutineState> state = due.waiter.lock();
        if (!state || (due.ended && (state->done || state->wait.routine != due.ended))) {
            continue;
        }
        state->wait = {};
        state->running = true;
        state->coroutine.resume();
        state->running = false;
        if (!state->done && !state->coroutine.done()) {
            continue;
        }

        state->done = true;
        FreeFrame(*state);
        const std::vector<std::weak_ptr<RoutineState>> waiters = std::exchange(state->waiters, {});
        for (auto waiter = waiters.rbegin(); waiter != waiters.rend(); ++waiter) {
            pending.Push({*waiter, state});
        }
    }
}

void RunPass(bool endOfFrame) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        const RoutineState& state = *routines[i];
        if (!state.done && !state.running && state.wait.endOfFrame == endOfFrame && state.IsDue()) {
            Resume(routines[i]);
        }
    }
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& state) { return state->done; });
}

/// A routine that was stopped while it ran suspends whatever it waits for.
Routine::Suspension Suspend(RoutineState& state, RoutineState::Wait wait) {
    state.wait = std::move(wait);
    const bool over = !state.done && !state.wait.endOfFrame && state.IsDue();
    if (!over && state.wait.routine) {
        state.wait.routine->waiters.push_back(state.weak_from_this());
    }
    return {over};
}

} // namespace

bool RoutineHandle::IsDone() const {
    return !state_ || state_->done;
}

void RoutineHandle::Stop() const {
    if (state_) {
        Engine::Stop(state_);
    }
}

void Routine::promise_type::unhandled_exception() {
    EngineLog::CurrentException();
}

Routine::Suspension Routine::promise_type::await_transform(NextFrame) {
    return Suspend(*state, {.afterFrame = Time::FrameCount()});
}

Routine::Suspension Routine::promise_type::await_transform(EndOfFrame) {
    return Suspend(*state, {.endOfFrame = true});
}

Routine::Suspension Routine::promise_type::await_transform(Seconds wait) {
    return Suspend(*state, {.afterFrame = Time::FrameCount(), .time = Time::Now() + wait.scaled});
}

Routine::Suspension Routine::promise_type::await_transform(UnscaledSeconds wait) {
    return Suspend(*state,
                   {.afterFrame = Time::FrameCount(), .unscaledTime = Time::UnscaledNow() + wait.unscaled});
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& child) {
    if (state->done) {
        return {false};
    }
    const RoutineHandle handle = RoutineScheduler::Adopt(std::move(child));
    // Noted before the child runs, since it may stop this routine and must then stop too.
    state->wait = {.routine = handle.state_, .ownsRoutine = true};
    RoutineScheduler::Begin(handle);
    return Suspend(*state, state->wait);
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    return Suspend(*state, {.routine = other.state_});
}

Routine::Suspension Routine::promise_type::await_transform(std::shared_ptr<const AsyncOperation> operation) {
    if (!operation) {
        throw NullReference("a routine cannot wait for a missing operation");
    }
    return Suspend(*state, {.operation = std::move(operation)});
}

Routine::Suspension Routine::promise_type::SuspendFor(const Task<>& task) {
    return Suspend(*state, {.task = task});
}

RoutineHandle RoutineScheduler::Adopt(Routine routine) {
    if (!routine.coroutine_) {
        throw InvalidOperation("the routine has been started before");
    }
    auto state = std::make_shared<RoutineState>();
    state->coroutine = std::exchange(routine.coroutine_, {});
    state->coroutine.promise().state = state.get();
    routines.push_back(state);
    return RoutineHandle(std::move(state));
}

void RoutineScheduler::Begin(const RoutineHandle& routine) {
    Resume(routine.state_);
}

void RoutineScheduler::ResumeDue() {
    RunPass(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    RunPass(true);
}

void RoutineScheduler::StopAll() {
    for (const std::shared_ptr<RoutineState>& state : std::exchange(routines, {})) {
        Engine::Stop(state);
    }
}

} // namespace Engine
