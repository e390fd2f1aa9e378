/*
 * Moves a pet with a small collider along a row of trigger areas and checks what its contacts
 * cause. The areas' names decide the ground label of the footstep sounds, which an event in the
 * model's walking clip sets off. The same contacts also reach Lua listeners. Tests set a speed,
 * step the physics until a place or a time is reached, and then look at the sound or at the record
 * of contacts.
 */
#include "engine/media/sound_source.h"
#include "engine/scene/transform.h"
#include "support/client/client_test.h"
#include "timeline/animation/animation_event_behaviour.h"
#include "timeline/contacts/actor_collider_detect.h"

namespace Quarlow {
namespace {

/// Along x: grass from 1 to 3 and from 2 to 5, stone from 4 to 7, a bell from 5.5 to 6.5 and a wall at 9.
class ContactsTest : public Testing::ClientTest {
protected:
    // The animation event's number, 7, is the id of the cue started here, and its string names the
    // selector that receives the ground label. The audio is started before the scene that uses it.
    void SetUp() override {
        ClientTest::SetUp();
        StartAudio({{7, "step", 50, 1}});
        LoadScene(R"({"objects": [
          {"name": "grass_1", "position": [2, 0, 0], "components": {"Engine.BoxCollider": {"isTrigger": true, "size": [2, 1, 1]}}},
          {"name": "grass_2", "position": [3.5, 0, 0], "components": {"Engine.BoxCollider": {"isTrigger": true, "size": [3, 1, 1]}}},
          {"name": "old_stone", "position": [5.5, 0, 0], "components": {"Engine.BoxCollider": {"isTrigger": true, "size": [3, 1, 1]}}},
          {"name": "bell", "position": [6, 0, 0], "components": {"Engine.BoxCollider": {"isTrigger": true}}},
          {"name": "wall", "position": [9.5, 0, 0], "components": {"Engine.BoxCollider": {}}},
          {"name": "Pet", "components": {
            "Engine.SphereCollider": {"radius": 0.1}, "Engine.Rigidbody": {"useGravity": false},
            "Quarlow.ActorColliderDetect": {"animationObject": "/Model"}}},
          {"name": "Model", "components": {"Engine.Animator": {"controller": {"layers": [{"states": [
            {"name": "Walk", "clip": {"name": "walk", "length": 0.1, "loop": true, "events": [
              {"time": 0.05, "function": "OnMirvAnimaitonEvent", "int": 7, "string": "ground"}]}}]}]}}}}]})");
        // A ground is recognised by a material's name inside the object's name, not just at its
        // start: old_stone counts as stone. The bell matches neither material, so it must not
        // affect the steps.
        RunLua(R"(
            Yard, Audio, pet = Quarlow.G7.CourtYardScene.EventTriggerHelper, Quarlow.AudioManager, Engine.SceneObject.Find("Pet")
            Audio.SetGroundMaterialList({"grass", "stone"})
            Audio.SetWalkAnimationClipNameList({"walk"})
        )");
    }

    static SceneObject& Pet() { return *SceneObject::Find("Pet"); }
    void SetSpeed(float x) {
        Lua().CallGlobal("Quarlow.Lua.RigidbodyStaticFunctions.SetMovePositionSpeed", Ref(&Pet()), x, 0, 0);
    }

    // Works forwards only, since it waits for x to reach the target. The tiny speed left at the
    // end moves the pet by a negligible distance while a test listens. A failed assertion leaves
    // this method but not the test that called it.
    void WalkTo(float x) {
        SetSpeed(2);
        ASSERT_TRUE(StepUntil([x] { return Pet().GetTransform().Position().x >= x; }));
        SetSpeed(0.0000005F);
    }

    /// The label of the footstep that sounds in the next moments.
    static std::string NextStep() {
        // Ten frames go by first, so that a step from the previous ground is not mistaken for the
        // next one. The walking clip loops every 0.1 seconds, which is five frames at fifty a
        // second, so the loop below spans one whole cycle.
        Step(10);
        for (int frame = 0; frame < 5; ++frame, Step()) {
            if (const auto source = SceneObject::Find("BGM")->GetComponent<Engine::SoundSource>()) {
                return source->selectorLabels["ground"];
            }
        }
        return "silence";
    }

    // Counts materials, not colliders: two overlapping grass areas give 1.
    int Kinds() { return RunLua<int>("return Audio.GetSoundNumPlayWithCollider(pet)"); }
};

TEST_F(ContactsTest, TheFootstepFollowsTheGroundThatWasEnteredFirst) {
    struct Place {
        float x;
        const char* label;
        int kinds;
    };
    // At 2.5 the pet is in both grass areas. At 3.5 it has left the first, and the second keeps
    // the label. At 4.5 it is in grass and stone, and grass wins because it was entered earlier.
    // At 6 the bell adds nothing to the stone.
    const Place places[] = {{0.5F, "silence", 0}, {2.5F, "grass", 1}, {3.5F, "grass", 1}, {4.5F, "grass", 2},
                            {6, "stone", 1},      {6.8F, "stone", 1}, {8, "silence", 0}};
    for (const auto& [x, label, kinds] : places) {
        WalkTo(x);
        EXPECT_EQ(NextStep(), label) << x;
        EXPECT_EQ(Kinds(), kinds) << x;
    }
}

TEST_F(ContactsTest, DestroyedAreasAndDetectorsLeaveNothingBehind) {
    WalkTo(2.5F);
    // The pet is inside both grass areas at 2.5, so this one vanishes without being walked out of.
    // If it were still counted, grass would outrank stone at 6.
    Engine::DestroyImmediate(SceneObject::Find("grass_1"));
    WalkTo(6);
    EXPECT_EQ(NextStep(), "stone");

    // The model still plays "walk", which is no longer listed, so its event must make no sound.
    RunLua("Audio.SetWalkAnimationClipNameList({'run'})");
    EXPECT_EQ(NextStep(), "silence");

    // Removing the detector must also detach its handler from the model, a different object, and
    // drop the contacts it had counted.
    Engine::DestroyImmediate(Pet().GetComponent<ActorColliderDetect>());
    EXPECT_TRUE(SceneObject::Find("Model")->GetComponent<AnimationEventBehaviour>()->AllEvent().IsEmpty());
    EXPECT_EQ(Kinds(), 0);
}

TEST_F(ContactsTest, ScriptsHearContactsBeginAndEnd) {
    // The failing collision listener removes a later one while the event is being delivered. That
    // one must then stay silent, and the wall contact must still be recorded by the listener added
    // before. The local is declared first so that the closure can see the handle assigned
    // afterwards.
    RunLua(R"(
        heard = {}
        local function hear(self, other, position)
            heard[#heard + 1] = self.word .. other.name .. "@" .. math.floor(position.x + 0.5)
        end
        assert(Yard.AddTriggerEnterEventListener(nil, hear, {}) == 0)
        for kind, word in pairs({TriggerEnter = "+", TriggerExit = "-", CollisionEnter = ">", CollisionExit = "<"}) do
            Yard["Add" .. kind .. "EventListener"](pet, hear, {word = word})
        end
        local second
        Yard.AddCollisionEnterEventListener(pet, function()
            Yard.RemoveCollisionEnterEventListener(pet, second)
            error("ouch")
        end)
        second = Yard.AddCollisionEnterEventListener(pet, hear, {word = "never"})
        Engine.SceneObject.Find("bell"):SetActive(false)
    )");
    // Five seconds at speed 2 would cover 10 units, but the wall stops the pet at about 8.9.
    // Backing off then ends the collision. Positions are rounded, so entering grass_1 at about 0.9
    // is recorded as 1.
    SetSpeed(2);
    StepFor(5);
    SetSpeed(-1);
    StepFor(0.3);
    EXPECT_EQ(RunLua<std::string>("return table.concat(heard, ' ')"),
              "+grass_1@1 +grass_2@2 -grass_1@3 +old_stone@4 -grass_2@5 -old_stone@7 >wall@9 <wall@9");
    EXPECT_TRUE(appLog.TakeError("CollisionEvent: Exception"));
}

} // namespace
} // namespace Quarlow
