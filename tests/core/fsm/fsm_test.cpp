/*
 * Drives small state machines and compares the order of their state hooks. Each state appends a
 * sign and its letter to one global text: '+' on entering, '.' on updating and '-' on leaving. The
 * Update helper runs one step and drains that text, so "+A-A+B.B" reads as one update that enters
 * A, moves to B and updates B.
 */
#include "core/fsm/fsm.h"

#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow::FSM {
namespace {

using enum Operator;
using testing::ElementsAre;

std::string hooks;

template <char Letter>
struct Traced : IState {
    using IState::IState;

    // The base hook is called as well because it writes the log line that the first test expects.
    void OnEnter(const IState* from) override {
        IState::OnEnter(from);
        hooks += {'+', Letter};
    }
    void OnUpdate() override { hooks += {'.', Letter}; }
    void OnExit(const IState* to) override {
        IState::OnExit(to);
        hooks += {'-', Letter};
    }
};

struct A : Traced<'A'> {
    using Traced::Traced;
};
struct B : Traced<'B'> {
    using Traced::Traced;
};
struct C : Traced<'C'> {
    using Traced::Traced;
};

/// Starts in A; the tests add the transitions.
struct Open : FSM {
    Open() {
        AddState<A>(true);
        AddState<B>();
    }

    using FSM::AddGraph;
    using FSM::AddState;
    using FSM::AddStopGraph;
    using FSM::InitParm;
};

// A leaves for B without a condition, and B ends the machine once "done" is true.
struct Short : Open {
    Short() {
        InitParm("done", false);
        AddGraph<A, B>();
        AddStopGraph<B>().AddCondition("done", EQ, true);
    }
};

std::string Update(FSM& fsm) {
    fsm.Update();
    return std::exchange(hooks, "");
}

using FsmTest = Testing::ClientTest;

TEST_F(FsmTest, ARegisteredMachineRunsToItsStop) {
    const auto fsm = FSM::CreateFSM<Short>();
    EXPECT_EQ(FSM::GetFSM<Short>(), fsm);
    // Transitions are followed before any update hook, so A is entered and left in one step
    // without being updated.
    EXPECT_EQ(Update(*fsm), "+A-A+B.B");
    EXPECT_EQ(Update(*fsm), ".B");
    EXPECT_TRUE(fsm->SetParmBool("done", true));
    // Stopping leaves the state without a further update of it.
    EXPECT_EQ(Update(*fsm), "-B");
    EXPECT_TRUE(fsm->Terminated());
    FSM::DestroyFSM<Short>();
    EXPECT_EQ(appLog.Lines().at(2), "[Info] Quarlow.FSM.IState: OnEnter: fsm = Quarlow.FSM.Short, "
                                    "state = Quarlow.FSM.B, from = Quarlow.FSM.A");

    // The local pointer still reaches the machine after it has left the registry. A terminated
    // machine runs no hook and logs an error.
    EXPECT_EQ(Update(*fsm), "");
    EXPECT_FALSE(FSM::GetFSM<Short>());
    EXPECT_THAT(appLog.TakeErrors(),
                ElementsAre("[Erro] Quarlow.FSM.FSM: Update: FSM terminated! Quarlow.FSM.Short",
                            "[Erro] Quarlow.FSM.FSM: GetFSM: fsm not exist! fsm = Quarlow.FSM.Short"));
}

TEST_F(FsmTest, WaitsForAParameterAndTakesTheFirstTransitionThatHolds) {
    Open fsm;
    fsm.InitParm("n", 1);
    // Parameters are kept by name and type, so an integer and a text can share the name "n", and
    // setting a boolean "n" fails.
    fsm.InitParm("n", "text");
    fsm.AddState<C>();
    // All conditions of a transition must hold. This one fails because "text" differs from "Text"
    // in case; the next one holds, since 1 is below 2 and the text is not empty, and wins over the
    // later unconditional one.
    fsm.AddGraph<A, B>().AddCondition("n", GE, 1).AddCondition("n", EQ, "Text");
    fsm.AddGraph<A, C>().AddCondition("n", LT, 2).AddCondition("n", NE, "");
    fsm.AddGraph<A, B>();
    EXPECT_FALSE(fsm.SetParmBool("n", true));
    EXPECT_EQ(Update(fsm), "");

    // The value is the same as before, yet a successful set is enough to let this waiting machine
    // start.
    EXPECT_TRUE(fsm.SetParmInt("n", 1));
    EXPECT_EQ(Update(fsm), "+A-A+C.C");
    std::string text;
    EXPECT_TRUE(fsm.GetParmString("n", text));
    EXPECT_EQ(text, "text");
}

TEST_F(FsmTest, ACycleIsCutAfterAHundredEntriesAndGoesOnNextTime) {
    Open fsm;
    fsm.InitParm("flag", true);
    fsm.AddGraph<A, B>();
    fsm.AddGraph<B, A>();
    for (int update = 0; update < 2; ++update) {
        const std::string trace = Update(fsm);
        // Entries alternate from A, so the hundredth is B, which is then updated as usual. The
        // next update leaves B for A and again ends in B after a hundred entries.
        EXPECT_EQ(std::ranges::count(trace, '+'), 100);
        EXPECT_TRUE(trace.ends_with("+B.B"));
        EXPECT_TRUE(appLog.TakeError("Update: Infinite loop! Quarlow.FSM.Open"));
    }
}

TEST_F(FsmTest, MistakesAreReported) {
    EXPECT_FALSE(FSM::CreateFSM<Open>());
    EXPECT_TRUE(
        appLog.TakeError("CheckFSM: State unreachable! fsm = Quarlow.FSM.Open, state = Quarlow.FSM.A"));
    EXPECT_TRUE(appLog.TakeError("CreateFSM: CheckFSM faild!"));

    Open fsm;
    fsm.InitParm("flag", true);
    EXPECT_THROW(fsm.InitParm("flag", false), DuplicateKey);
    EXPECT_THROW(fsm.AddState<A>(), DuplicateKey);
    // C was never added, so this logs an error, but the returned transition still accepts a
    // condition.
    fsm.AddGraph<A, C>().AddCondition("flag", EQ, true);
    fsm.AddGraph<A, B>().AddCondition("flag", LE, true);
    // The literal 1 asks for an integer "flag", while only a boolean of that name exists. An
    // invalid condition never holds, so the machine stays in A, and it runs even though the check
    // failed.
    fsm.AddGraph<A, B>().AddCondition("flag", EQ, 1);
    EXPECT_FALSE(fsm.CheckFSM());
    EXPECT_EQ(Update(fsm), "+A.A");
    for (const char* error : {"AddGraph: State not found! fsm = Quarlow.FSM.Open, state = Quarlow.FSM.C",
                              "Valid: ConditionType.Bool, Invalid Operator LE, value = True",
                              "OK_Bool: Invalid Operator op = LE, fsm = Quarlow.FSM.Open, parmName = flag",
                              "OK_Int: Parm not found fsm = Quarlow.FSM.Open, parmName = flag"}) {
        EXPECT_TRUE(appLog.TakeError(error)) << error;
    }
}

} // namespace
} // namespace Quarlow::FSM
