#pragma once

#include "base/async/task.h"
#include "engine/scene/async_operation.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// What a routine can `co_await`, besides a `Routine`, a `RoutineHandle`, an `AsyncOperation` and a `Task`.
/// None of these ends in the frame in which it began, except `EndOfFrame`.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float scaled;
};
struct UnscaledSeconds {
    float unscaled;
};

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Whether it returned, raised or was stopped. True for an empty handle.
    bool IsDone() const;
    /// Its locals are destroyed now or, when it is the one running, at its next wait.
    void Stop() const;

private:
    friend class Routine;
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<RoutineState> state_;
};

/// A coroutine that the engine resumes on the main thread; `Component::StartRoutine` starts it.
///
///     Engine::Routine Door::Close(float delay) {
///         co_await Engine::Seconds{delay};
///         co_await Slide(0.5F); // Another routine, which is stopped with this one.
///     }
///
/// An exception ends only the routine that raised it, goes to the engine log and wakes its waiter. Take
/// arguments by value, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
public:
    /// The result of every `co_await`: the wait itself is noted in the routine's state.
    struct Suspension {
        bool over;

        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    template <class T>
    struct TaskSuspension : Suspension {
        TaskSuspension(Suspension suspension, Base::Task<T> awaited)
            : Suspension(suspension), task(std::move(awaited)) {}

        T await_resume() const { return task.Result(); }

        Base::Task<T> task;
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspension await_transform(NextFrame);
        Suspension await_transform(EndOfFrame);
        Suspension await_transform(Seconds wait);
        Suspension await_transform(UnscaledSeconds wait);
        Suspension await_transform(Routine&& child);
        Suspension await_transform(const RoutineHandle& other);
        /// Raises `NullReference` for a null operation.
        Suspension await_transform(std::shared_ptr<const AsyncOperation> operation);
        /// Gives the task's result or raises its error. Stopping the routine leaves the task running.
        template <class T>
        TaskSuspension<T> await_transform(const Base::Task<T>& task) {
            return {SuspendFor(task), task};
        }
        /// Name the task first; see `TaskToBeNamed`.
        template <class T>
        void await_transform(Base::Detail::TaskToBeNamed<T>&&) = delete;

    private:
        Suspension SuspendFor(const Base::Task<>& task);
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) {
            coroutine_.destroy();
        }
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// Resumes routines for the frame loop. Everyone else goes through `Component::StartRoutine`.
class RoutineScheduler {
public:
    /// Takes the routine over without running it, so that its host can note the handle first.
    static RoutineHandle Adopt(Routine routine);
    /// Runs an adopted routine to its first wait.
    static void Begin(const RoutineHandle& routine);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    /// Stops whatever is left, at shutdown.
    static void StopAll();
};

} // namespace Engine
