/*
 * Steps the physics simulation and checks which contact events are heard and where bodies end up.
 * An Ear component writes each event it receives as a short sentence into a shared list, and
 * HeardInStep clears that list, runs one step and returns what was added. Tests therefore read as
 * a series of moves, each followed by the sentences expected from the next step. Positions and
 * velocities are checked against numbers that follow from a step of 0.02 seconds.
 */
#include "base/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by every Ear. Only HeardInStep clears it, so events from other ways of stepping pile up.
std::vector<std::string> heard;

// Listens to trigger and collision events alike and names itself first, as in "hero enters grass".
struct Ear : Component, TriggerListener, CollisionListener {
    static Description<Ear> Describe() { return Declare<Ear, Component>("Test.Ear"); }

    void OnTriggerBegin(Collider& other) override { Hear("enters", other); }
    void OnTriggerStay(Collider& other) override { Hear("is in", other); }
    void OnTriggerEnd(Collider& other) override { Hear("leaves", other); }
    void OnCollisionBegin(Collider& other) override { Hear("hits", other); }
    void OnCollisionStay(Collider& other) override { Hear("rests on", other); }
    void OnCollisionEnd(Collider& other) override { Hear("comes off", other); }

    void Hear(const std::string& verb, Collider& other) {
        heard.push_back(Name() + ' ' + verb + ' ' + other.Name());
        // Runs after the sentence is stored, so the event stays on record even if the reaction
        // throws or destroys this component.
        if (react) {
            react(other);
        }
    }

    std::function<void(Collider&)> react;
};

class SimulationTest : public Testing::EngineTest {
protected:
    // Makes a solid box without a body; tests that need one add a Rigidbody to the result.
    static SceneObject& Box(std::string name, Vector3 position, Vector3 size = Vector3::One()) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    static SceneObject& Zone(std::string name, Vector3 position) {
        SceneObject& object = Box(std::move(name), position);
        object.GetComponent<Collider>()->SetIsTrigger(true);
        return object;
    }

    static std::vector<std::string> HeardInStep() {
        heard.clear();
        Step();
        return heard;
    }
};

// None of the objects has a body, so movement is noticed from the transforms alone. An overlap
// begins once and is then reported as staying, and in a single step the old contact ends before
// the new one begins. Switching a zone off or moving the hero to a NaN position ends the contact
// too.
TEST_F(SimulationTest, TriggersFollowObjectsMovedByTheirTransform) {
    SceneObject& sand = Zone("sand", {5, 0, 0});
    Zone("grass", {0, 0, 0});
    SceneObject& hero = Box("hero", {-5, 0, 0});
    hero.AddComponent<Ear>();
    EXPECT_THAT(HeardInStep(), IsEmpty());

    hero.GetTransform().SetPosition({});
    EXPECT_THAT(HeardInStep(), ElementsAre("hero enters grass"));
    EXPECT_THAT(HeardInStep(), ElementsAre("hero is in grass"));
    hero.GetTransform().SetPosition({5, 0, 0});
    EXPECT_THAT(HeardInStep(), ElementsAre("hero leaves grass", "hero enters sand"));
    sand.SetActive(false);
    EXPECT_THAT(HeardInStep(), ElementsAre("hero leaves sand"));
    sand.SetActive(true);
    EXPECT_THAT(HeardInStep(), ElementsAre("hero enters sand"));
    hero.GetTransform().SetPosition({NAN, 0, 0});
    EXPECT_THAT(HeardInStep(), ElementsAre("hero leaves sand"));
}

TEST_F(SimulationTest, SolidSceneryCollidesOnlyOnceItHasMoved) {
    Box("wall", {});
    // The unit boxes overlap by half from the start, yet two solids without bodies stay silent
    // until one of them moves.
    SceneObject& crate = Box("crate", {0.5F, 0, 0});
    crate.AddComponent<Ear>();
    EXPECT_THAT(HeardInStep(), IsEmpty());
    crate.GetTransform().Translate({0.1F, 0, 0});
    EXPECT_THAT(HeardInStep(), ElementsAre("crate hits wall"));
    EXPECT_THAT(HeardInStep(), ElementsAre("crate rests on wall"));
}

TEST_F(SimulationTest, ABodyHearsItsChildrenUnlessTheyHaveBodiesOfTheirOwn) {
    SceneObject& guard = Zone("guard", {});
    guard.AddComponent<Rigidbody>().SetIsKinematic(true);
    guard.AddComponent<Ear>();
    // The spear has no body and no Ear, so its contacts go to the guard above it.
    Zone("spear", {0, 0, 0.9F}).SetParent(guard);
    SceneObject& sight = Zone("sight", {3, 0, 0});
    sight.SetParent(guard);
    sight.AddComponent<Rigidbody>().SetIsKinematic(true);
    sight.AddComponent<Ear>();

    SceneObject& hero = Box("hero", {3, 0, 0});
    EXPECT_THAT(HeardInStep(), ElementsAre("sight enters hero"));
    // The hero now spans z from 1 to 2, past the guard's own zone, which ends at 0.5, but within
    // reach of the spear's, which ends at 1.4. The guard can only hear it through the spear. The
    // sight has a body of its own and reports for itself.
    hero.GetTransform().SetPosition({0, 0, 1.5F});
    EXPECT_THAT(HeardInStep(), ElementsAre("sight leaves hero", "guard enters hero"));
}

TEST_F(SimulationTest, AListenerMayDestroyEitherSideOrThrow) {
    SceneObject& shell = Zone("shell", {});
    Ear& ear = shell.AddComponent<Ear>();
    for (const char* name : {"first", "second", "third", "fourth"}) {
        Box(name, {}).AddComponent<Ear>();
    }
    // Each reaction cuts the list of events short in its own way. The first box is destroyed
    // before it can hear the shell. The second makes the shell's listener throw, which is logged
    // and does not keep the second box from hearing. At the third the shell destroys itself, so
    // neither the third nor the fourth hears anything.
    ear.react = [&](Collider& other) {
        if (other.Name() == "second") {
            throw InvalidOperation("misfire");
        }
        DestroyImmediate(other.Name() == "first" ? other.Owner() : shell);
    };
    EXPECT_THAT(HeardInStep(), ElementsAre("shell enters first", "shell enters second", "second enters shell",
                                           "shell enters third"));
    EXPECT_TRUE(engineLog.TakeError("misfire"));
    EXPECT_THAT(HeardInStep(), IsEmpty());
}

TEST_F(SimulationTest, ForcesAndMovesActOnceInTheNextStep) {
    Rigidbody& body = Box("cart", {}).AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(2);
    body.AddForce({60, 0, 0});
    body.AddForce({40, 0, 0});
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    Step(2);
    // Both forces add up to 100, which on a mass of 2 gives 50 per second squared, or a velocity
    // of 1 after one step of 0.02 s. The second step adds no more, and two steps at that speed
    // cover 0.04.
    EXPECT_EQ(body.Velocity(), (Vector3{1, 0, 0}));
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{0.04F, 0, 0}));

    Box("wall", {3, 0, 0});
    body.Owner().AddComponent<Ear>();
    body.SetIsKinematic(true);
    body.MovePosition({3, 0, 0});
    // MovePosition only takes effect in the next step; until then the transform is unchanged.
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{0.04F, 0, 0}));
    EXPECT_THAT(HeardInStep(), ElementsAre("cart hits wall"));
    // A further step leaves the body in place, since the move was used up by the one before.
    Step();
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{3, 0, 0}));
    EXPECT_THROW(body.SetVelocity({NAN, 0, 0}), ArgumentError);
}

TEST_F(SimulationTest, ABodyFallsThroughTriggersRestsAndSlidesOverSeams) {
    // Four unit boxes side by side with their tops at y = 0, so a crate sliding along x crosses a
    // seam at 0.5, 1.5 and 2.5.
    for (const float x : {0.0F, 1.0F, 2.0F, 3.0F}) {
        Box("floor", {x, -0.5F, 0});
    }
    Zone("cloud", {0, 2, 0});
    Rigidbody& body = Box("crate", {0, 4, 0}, {0.5F, 0.5F, 0.5F}).AddComponent<Rigidbody>();
    body.Owner().AddComponent<Ear>();
    StepFor(2);
    // StepFor does not clear the list, so this counts the whole fall: the crate lands once,
    // without bouncing into a second hit.
    EXPECT_EQ(std::ranges::count(heard, "crate hits floor"), 1);
    EXPECT_THAT(HeardInStep(), ElementsAre("crate rests on floor"));
    // Half the crate's height of 0.5 above the floor.
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{0, 0.25F, 0}));
    EXPECT_EQ(body.Velocity(), Vector3::Zero());

    body.SetVelocity({1.001F, 0, 0});
    Step(150);
    // 150 steps of 0.02 s are 3 s, and 3 * 1.001 is 3.003, so neither friction nor a seam may slow
    // the crate.
    EXPECT_NEAR(body.GetTransform().Position().x, 3.003, 1e-3);
}

TEST_F(SimulationTest, ThinWallsAndOtherBodiesStopFastBodiesAndMoves) {
    Box("wall", {5, 0, 0}, {0.01F, 9, 9});
    const auto weightless = [](Vector3 position) -> Rigidbody& {
        Rigidbody& body = Box("crate", position).AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    };
    Rigidbody& thrown = weightless({});
    Rigidbody& following = weightless({-2, 0, 0});
    Rigidbody& moved = weightless({0, 2, 0});
    // At this speed a body covers 20 units per step, far more than the wall's 0.01, so checking
    // only the end position would miss it.
    thrown.SetVelocity({1000, 0, 0});
    following.SetVelocity({1000, 0, 0});
    moved.MovePosition({20, 2, 1});
    Step();
    // The wall's near face is at 4.995, and the crate's half size of 0.5 leaves its centre at
    // 4.495.
    EXPECT_EQ(thrown.GetTransform().Position(), (Vector3{4.495F, 0, 0}));
    EXPECT_EQ(thrown.Velocity(), Vector3::Zero());
    // Stops behind the thrown crate, one crate's width further back.
    EXPECT_EQ(following.GetTransform().Position(), (Vector3{3.495F, 0, 0}));
    // The wall blocks x only; the move still gets its full way along z.
    EXPECT_EQ(moved.GetTransform().Position(), (Vector3{4.495F, 2, 1}));
}

} // namespace
} // namespace Engine
