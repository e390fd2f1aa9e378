/*
 * Drives coroutines by hand, one frame at a time, and compares the trace they leave with the order
 * in which their waits should end. They write to the trace that Probe shares, and Frame() both
 * runs a frame and takes what was written since the last take. A host component starts each
 * routine and bounds its life: destroying the host, deactivating its object or stopping its
 * routines ends them and frees their frames. Errors inside a routine go to the engine log, not to
 * the caller.
 */
#include "base/errors.h"
#include "base/scope_exit.h"
#include "probe.h"

namespace Engine {
namespace {

struct Host : Component {
    static Description<Host> Describe() { return Declare<Host, Component>("Test.Host"); }
};

class Routines : public SceneTest {
protected:
    static Ref<Host> MakeHost() { return SceneObject::Create("host").AddComponent<Host>(); }
};

Routine WaitForEverything(std::shared_ptr<AsyncOperation> operation) {
    Probe::Trace("begun");
    co_await NextFrame{};
    Probe::Trace("frame");
    co_await EndOfFrame{};
    Probe::Trace("end");
    co_await Seconds{0.5F};
    Probe::Trace("seconds");
    co_await operation;
    Probe::Trace("operation");
}

TEST_F(Routines, EachWaitEndsWhenItShould) {
    const auto operation = std::make_shared<AsyncOperation>();
    const RoutineHandle handle = MakeHost()->StartRoutine(WaitForEverything(operation));
    EXPECT_EQ(Probe::TakeTrace(), "begun");
    EXPECT_EQ(Frame(), "frame end");
    // The half-second wait began in the frame before: 0.3 is too little, and 0.3 + 0.3 = 0.6 is
    // enough.
    EXPECT_EQ(Frame(0.3), "");
    EXPECT_EQ(Frame(0.3), "seconds");
    operation->Complete();
    EXPECT_EQ(Frame(), "operation");
    EXPECT_TRUE(handle.IsDone());
}

Routine Child(std::function<void()> action) {
    // Traces when the coroutine's frame is destroyed, whether it ran to its end, threw or was
    // stopped midway, so a missing "child-done" beside it shows an early end.
    const ScopeExit freed([] { Probe::Trace("child-freed"); });
    co_await NextFrame{};
    action();
    co_await NextFrame{};
    Probe::Trace("child-done");
}

Routine Parent(std::function<void()> action) {
    co_await Child(action);
    Probe::Trace("parent-done");
}

TEST_F(Routines, AnErrorEndsOnlyItsRoutineAndWakesTheWaiter) {
    MakeHost()->StartRoutine(Parent([] { throw ArgumentError("broken"); }));
    EXPECT_EQ(Frame(), "child-freed parent-done");
    EXPECT_TRUE(engineLog.TakeError("broken"));
}

Routine Last() {
    co_await NextFrame{};
    co_await NextFrame{};
}

Routine AwaitNext(RoutineHandle next, int* ended) {
    co_await NextFrame{};
    co_await next;
    ++*ended;
}

TEST_F(Routines, AChainOfAnyLengthEndsInTheFrameOfItsLastLink) {
    // Spread over hosts, since a host looks through the routines that it started for those that ended.
    constexpr int kLength = 100'000;
    constexpr int kEachHost = 100;
    Ref<Host> host = MakeHost();
    int ended = 0;
    RoutineHandle next = host->StartRoutine(Last());
    for (int i = 1; i < kLength; ++i) {
        host = i % kEachHost == 0 ? MakeHost() : host;
        next = host->StartRoutine(AwaitNext(next, &ended));
    }
    Frame();
    EXPECT_EQ(ended, 0);
    Frame();
    // Last ends in the second frame, and that one frame has to wake all 99,999 waiters in turn,
    // each ending the wait of the next. `ended` leaves out Last itself.
    EXPECT_EQ(ended, kLength - 1);
    EXPECT_TRUE(next.IsDone());
}

TEST_F(Routines, TheyEndWithTheirHostEvenWhileRunning) {
    const std::function<void(Ref<Host>)> ends[] = {
        [](Ref<Host> host) { DestroyImmediate(host); },
        [](Ref<Host> host) { host->Owner().SetActive(false); },
        [](Ref<Host> host) { host->StopAllRoutines(); },
    };
    for (const auto& end : ends) {
        const Ref<Host> host = MakeHost();
        // The action runs inside the child, so the host ends its routines while one of them is on
        // the stack; neither "child-done" nor "parent-done" may follow.
        const RoutineHandle handle = host->StartRoutine(Parent([=] { end(host); }));
        EXPECT_EQ(Frame(), "child-freed");
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(Frame(), "");
    }
}

TEST_F(Routines, ADisabledHostRunsThemAndAnInactiveOneRefuses) {
    const Ref<Host> host = MakeHost();
    host->StartRoutine(Parent([] {}));
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(Frame(), "child-done child-freed parent-done");

    host->Owner().SetActive(false);
    // A refused start still gives a handle, one that is already done.
    EXPECT_TRUE(host->StartRoutine(Parent([] {})).IsDone());
    EXPECT_TRUE(engineLog.TakeError("cannot start a routine"));
}

Routine TraceResult(Task<std::string> task) {
    Probe::Trace(co_await task);
}

TEST_F(Routines, AwaitATaskAndLetGoOfItWhenTheirHostDies) {
    const TaskSource<std::string> succeeds;
    const TaskSource<std::string> fails;
    const Ref<Host> doomed = MakeHost();
    doomed->StartRoutine(TraceResult(succeeds.GetTask()));
    MakeHost()->StartRoutine(TraceResult(succeeds.GetTask()));
    MakeHost()->StartRoutine(TraceResult(fails.GetTask()));
    EXPECT_EQ(Frame(), "");

    DestroyImmediate(doomed);
    succeeds.SetResult("result");
    fails.SetException(std::make_exception_ptr(IoError("no disk")));
    EXPECT_EQ(Frame(), "result");
    EXPECT_TRUE(engineLog.TakeError("no disk"));
}

TEST_F(Routines, OneStartedAfterItsHostsLastCallbackDoesNotOutliveIt) {
    const Ref<Host> host = MakeHost();
    Spawn("child", host->Owner());
    RoutineHandle handle;
    // Parents are destroyed before their children, so the host's turn has passed when the child's
    // probe starts a routine on it.
    Probe::actions["child.destroy"] = [&] { handle = host->StartRoutine(Child([] {})); };
    DestroyImmediate(host->Owner());
    EXPECT_TRUE(handle.IsDone());
}

} // namespace
} // namespace Engine
