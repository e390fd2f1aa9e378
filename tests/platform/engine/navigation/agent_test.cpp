/*
 * Walks an agent over small baked meshes, one frame at a time, and checks where it ends, how fast
 * it moves and when it keeps or drops its path. The fixture starts the agent at kWest with no
 * mesh, so a test bakes its floor before expecting it to move. WalkToTheEnd drives most tests: it
 * steps until no distance remains and checks the speed in every frame.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "navigation_fixture.h"

namespace Engine {
namespace {

class AgentTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        agent = SceneObject::Create("Guard").AddComponent<NavMeshAgent>();
        agent->speed = 2;
        agent->GetTransform().SetPosition(kWest);
    }

    Vector3 Position() const { return agent->GetTransform().Position(); }

    /// Calls `eachFrame` before every frame, and checks that none is faster than allowed.
    void WalkToTheEnd(const std::function<void()>& eachFrame = [] {}) {
        // The bound of 1,000 frames turns an agent that never arrives into a failure instead of an
        // endless loop.
        for (int frame = 0; agent->RemainingDistance() > 0; ++frame) {
            ASSERT_LT(frame, 1000);
            const Vector3 before = Position();
            eachFrame();
            Step();
            // The small addition covers rounding. A failed assertion leaves only this helper, and
            // the calling test goes on.
            ASSERT_LE(Distance(before, Position()), agent->speed * kFrameTime + 1e-4);
        }
    }

    Ref<NavMeshAgent> agent;
};

TEST_F(AgentTest, ItLandsExactlyOnItsDestinationEvenUnderATurnedParent) {
    BakeTwoRooms();
    SceneObject& parent = SceneObject::Create();
    // With a turned parent the local and the world position differ, so the exact comparisons below
    // hold only if the agent converts between them without drift.
    parent.GetTransform().SetEulerAngles({0, 33, 0});
    agent->Owner().SetParent(parent);
    agent->baseOffset = 0.5F;
    ASSERT_TRUE(agent->Warp(kWest));
    // The first trip goes east with braking and the second comes back without it.
    for (const bool braking : {true, false}) {
        const Vector3 target = braking ? kEast : kWest;
        agent->autoBraking = braking;
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_GT(agent->RemainingDistance(), 5.5F);
        Step();
        // The agent starts from rest, so one frame gives it exactly one frame of acceleration.
        EXPECT_NEAR(agent->Velocity().Magnitude(), agent->acceleration * kFrameTime, 1e-5);
        EXPECT_EQ(agent->GetTransform().Forward(), agent->Velocity().Normalized());

        float lastPace = 0;
        // The callback runs before each step, so what stays is the pace at which the agent enters
        // its last frame: below 1 when braking, otherwise not.
        WalkToTheEnd([&] { lastPace = agent->Velocity().Magnitude(); });
        EXPECT_EQ(lastPace < 1, braking);
        EXPECT_EQ(Position(), (target + Vector3{0, 0.5F, 0}));
        EXPECT_EQ(Distance(Position(), agent->Destination()), 0);
        EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    }
}

TEST_F(AgentTest, StoppingKeepsThePathAndAWarpDropsIt) {
    BakeTwoRooms();
    agent->stoppingDistance = 1;
    agent->SetDestination({-2, 0, 1});
    agent->SetStopped(true);
    Step(5);
    EXPECT_EQ(Position(), kWest);
    // No new destination is set, so the agent can move on only by the path that it kept. It halts
    // at z 0, the stopping distance of 1 short of the target.
    agent->SetStopped(false);
    StepFor(2);
    EXPECT_EQ(Position(), (Vector3{-2, 0, 0}));
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());

    agent->SetStopped(true);
    EXPECT_TRUE(agent->Warp(kEast + Vector3::Up()));
    // A point that is not a number changes nothing: the stop, the destination and the place from
    // the warp before it all remain.
    EXPECT_FALSE(agent->Warp({NAN, 0, 0}));
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_EQ(agent->Destination(), kEast);
    EXPECT_EQ(agent->RemainingDistance(), 0);

    // A warp off the mesh reports failure but still moves the object there. With no mesh beneath
    // the agent, the two queries that follow fail as well.
    EXPECT_FALSE(agent->Warp({9, 0, 0}));
    EXPECT_EQ(Position(), (Vector3{9, 0, 0}));
    EXPECT_FALSE(agent->FindClosestEdge());
    EXPECT_FALSE(agent->SetDestination(kEast));
}

TEST_F(AgentTest, ItPlansAgainWhenTheMeshComesOrChanges) {
    // Without a mesh the call fails, yet the destination is remembered, and the bake below sets
    // the agent walking to it.
    EXPECT_FALSE(agent->SetDestination(kEast));
    Step();
    BakeTwoRooms();
    EXPECT_EQ(agent->Destination(), kEast);
    Step(10);
    Block<NavMeshObstacle>(kDoorway, 0.4F, 0.56F);
    WalkToTheEnd();
    // The obstacle closes the way while the agent is walking, so it stops near the doorway instead
    // of reaching kEast.
    EXPECT_LT(Distance(Position(), {-0.15F, 0, -1}), 0.03F);
}

TEST_F(AgentTest, ItCrossesALinkWhileBeingSentAnewInEveryFrame) {
    // The two floors do not touch, so the link added below is the only way across.
    Floor(kWest, 1, 1);
    Floor(kEast, 1, 1);
    Bake();
    Link({-1.7F, 0, -0.8F}, {1.7F, 0, -0.8F});
    agent->SetDestination(kEast);
    WalkToTheEnd([&] { EXPECT_TRUE(agent->SetDestination(kEast)); });
    EXPECT_EQ(Position(), kEast);

    agent->SetDestination(kWest);
    StepFor(1);
    // The path is dropped in the middle of the crossing. The agent still finishes the link and
    // comes to rest at its western end, not between the floors.
    agent->ResetPath();
    WalkToTheEnd();
    EXPECT_EQ(Position(), (Vector3{-1.7F, 0, -0.8F}));
}

TEST_F(AgentTest, ItFollowsItsObjectOnlyWithPositionUpdates) {
    BakeTwoRooms();
    NavMeshPath path;
    const Vector3 inWall{0, 0, -1};
    agent->GetTransform().SetPosition(inWall);
    Step();
    EXPECT_EQ(Position(), inWall);
    agent->GetTransform().SetPosition(kEast);
    // The path begins where the object was put, which shows that the agent has followed it.
    ASSERT_TRUE(agent->CalculatePath(kWest, path));
    EXPECT_EQ(path.corners.front(), kEast);

    agent->updatePosition = false;
    agent->baseOffset = -2;
    agent->Warp(kWest + Vector3{0, 2, 0});
    // A warp places the object even with updates off, exactly at the point given and without
    // adding the offset.
    EXPECT_EQ(Position(), (kWest + Vector3{0, 2, 0}));
    agent->GetTransform().SetPosition({});
    agent->SetDestination({-2, 0, 1});
    WalkToTheEnd();
    // The object has stayed at the origin while the agent walked on its own. The path below begins
    // at the agent's place, not at the object's.
    EXPECT_EQ(Position(), Vector3::Zero());
    ASSERT_TRUE(agent->CalculatePath(kEast, path));
    EXPECT_EQ(path.corners.front(), (Vector3{-2, 0, 1}));
}

} // namespace
} // namespace Engine
