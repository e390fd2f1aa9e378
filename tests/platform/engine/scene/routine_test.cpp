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
    EXPECT_EQ(Frame(0.3), "");
    EXPECT_EQ(Frame(0.3), "seconds");
    operation->Complete();
    EXPECT_EQ(Frame(), "operation");
    EXPECT_TRUE(handle.IsDone());
}

Routine Child(std::function<void()> action) {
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

TEST_F(Routines, TheyEndWithTheirHostEvenWhileRunning) {
    const std::function<void(Ref<Host>)> ends[] = {
        [](Ref<Host> host) { DestroyImmediate(host); },
        [](Ref<Host> host) { host->Owner().SetActive(false); },
        [](Ref<Host> host) { host->StopAllRoutines(); },
    };
    for (const auto& end : ends) {
        const Ref<Host> host = MakeHost();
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
    Probe::actions["child.destroy"] = [&] { handle = host->StartRoutine(Child([] {})); };
    DestroyImmediate(host->Owner());
    EXPECT_TRUE(handle.IsDone());
}

} // namespace
} // namespace Engine
