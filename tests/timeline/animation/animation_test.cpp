/*
 * Tests the Lua-facing animation helpers against a real animator: values kept while an object is
 * inactive, listeners for states and clip events, clips played from bundles, and priorities by
 * name. Each test starts with an inactive hero under "Stage", drives it from Lua, advances time
 * with `Step`, and then checks the animator, the logs or the words that `hear` collected. The Lua
 * globals set in `SetUp` are shared by the scripts of a test, so what one script registers is
 * still there after the steps.
 */
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/scene/content/inline_content.h"
#include "support/client/client_test.h"
#include "timeline/animation/animator_keeper.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using testing::ElementsAre;

// The hero is inactive, so a test can change it before its first activation. "Hit" is listed three
// times, with 5, 6 and no value, to show which entry counts. Attack lasts 0.05 seconds and goes
// back to Idle at its end, so a few steps pass through the whole state. Of its two events, "Other"
// is one that no listener should hear.
constexpr std::string_view kHero = R"({"name": "Hero", "active": false, "components": {
  "Quarlow.AnimatorKeeper": {},
  "Quarlow.Animation.BattleAniPriority.BattleAniPriorityScript": {"animationObjectList": [
    {"name": "Hit", "value": 5}, {"name": "Hit", "value": 6}, {"name": "Hit"}, {"name": "Move", "value": 7}]},
  "Engine.Animator": {"controller": {
    "parameters": [{"name": "speed", "type": "Float"}, {"name": "mood", "type": "Int"},
                   {"name": "lit", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
    "layers": [{"states": [
      {"name": "Idle", "clip": {"name": "idle"}, "transitions": [{"to": "Attack", "when": ["Go"]}]},
      {"name": "Attack", "behaviours": [{"$type": "Quarlow.StateBehaviour", "StateName": "swing"}],
       "clip": {"name": "attack", "length": 0.05, "events": [
         {"time": 0.01, "function": "Other"},
         {"time": 0.03, "function": "OnMirvAnimaitonEvent", "float": 0.5, "int": 3, "string": "hit"}]},
       "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Walk", "clip": {"name": "walk"}}]}]}}}})";

class AnimationTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        SceneObject::Create("Stage");
        hero = Engine::ReadObject(kHero, SceneObject::Find("Stage"));
        // `hear` turns its arguments into one line. A table becomes its label, a float gets one
        // decimal and an integer none, so 0.5 and 3 show their Lua types. `table.pack` keeps the
        // count, without which a nil in the middle could cut the line short.
        RunLua(R"(
            Helper, Events = Quarlow.AnimationHelper, Quarlow.Animation.EventTriggerHelper
            hero = Engine.SceneObject.Find("Stage"):FindChild("Hero")
            animator = hero:GetComponent("Animator")
            heard = {}
            function hear(...)
                local words = table.pack(...)
                for i = 1, words.n do
                    local word = words[i]
                    words[i] = type(word) == "table" and word.label
                        or math.type(word) == "float" and string.format("%.1f", word) or tostring(word)
                end
                heard[#heard + 1] = table.concat(words, " ")
            end
        )");
    }

    // Empties the list as it reads it, so each call returns only what was heard since the last
    // one.
    std::vector<std::string> Heard() {
        return RunLua<std::vector<std::string>>("local all = heard; heard = {}; return all");
    }

    Ref<SceneObject> hero;
};

TEST_F(AnimationTest, TheKeeperAppliesEarlyChangesAndCarriesValuesAcrossDeactivation) {
    // "speed" is a Float, and it is set twice before the animator runs: the later 2 must win over
    // the integer 9.
    RunLua(R"(
        Helper.SetAnimatorInteger2(hero, "speed", 9)
        Helper.SetAnimatorFloat2(hero, "speed", 2)
        Helper.PlayAnimation2(hero, "Walk", 0, 0.25)
        hero:SetActive(true)
        assert(animator:GetFloat("speed") == 2 and Helper.GetCurrentAnimatiionClipName(hero) == "walk")
        animator:SetBool("lit", true)
    )");
    // Walk began at 0.25 and must be past 0.4 after these steps, so a state that merely restarted
    // cannot pass the comparison that follows.
    Step(10);
    // Deactivation resets the animator itself, as the 0 and false read in between show; the values
    // come back on activation, together with the one set meanwhile. Walk has no transitions, so a
    // kept trigger would stay hidden there. Idle is played last because "Go" leads out of it.
    RunLua(R"(
        local time = animator:GetCurrentState(0).normalizedTime
        hero:SetActive(false)
        Helper.SetAnimatorInteger2(hero, "mood", 4)
        Helper.SetAnimatorTrigger2(hero, "Go")
        assert(animator:GetInteger("mood") == 0 and not animator:GetBool("lit"))
        hero:SetActive(true)
        assert(animator:GetFloat("speed") == 2 and animator:GetInteger("mood") == 4 and animator:GetBool("lit"))
        local state = animator:GetCurrentState(0)
        assert(state:IsName("Walk") and state.normalizedTime == time and time > 0.4)
        Helper.PlayAnimation(hero, "Idle")
    )");
    // This step gives Idle the chance to take its transition to Attack, which it would do if the
    // trigger had outlived the inactive time.
    Step();
    RunLua(R"(assert(animator:GetCurrentState(0):IsName("Idle"), "the trigger was kept"))");
}

TEST_F(AnimationTest, AKeeperThatWasStoredBeforeItsFirstEnablingStillReachesTheAnimator) {
    const Ref<AnimatorKeeper> keeper = hero->GetComponent<AnimatorKeeper>();
    keeper->SetEnabled(false);
    // The object is switched on, off and on again with its keeper disabled, and ends active.
    for (const bool active : {true, false, true}) {
        hero->SetActive(active);
    }
    // One value is set while the keeper is still disabled and the other after it is enabled; both
    // must arrive.
    keeper->SetFloat("speed", 2);
    keeper->SetEnabled(true);
    keeper->SetBool("lit", true);
    RunLua(R"(assert(animator:GetFloat("speed") == 2 and animator:GetBool("lit")))");
}

TEST_F(AnimationTest, MistakesAreLoggedAndChangeNothing) {
    RunLua(R"(
        Helper.PlayAnimation2(hero, "Walk", 5, 0.5)
        Helper.PlayAnimation2(hero, "Walk", -1, 0)
        hero:SetActive(true)
        Helper.SetAnimatorInteger2(hero, "speed", 3)
        Helper.SetAnimatorBool2(hero, "Go", true)
        assert(animator:GetFloat("speed") == 0 and animator:GetCurrentState(0):IsName("Idle"))

        local bare = Engine.SceneObject("Bare")
        Helper.SetAnimatorFloat2(bare, "speed", 1.5)
        Helper.PlayAnimation(bare, "Walk", 0, 0)
        Helper.SetAnimationTrigger(nil, "Go")
        Helper.PlayAnimationWithAssetBundle(bare, "moves", "bow")
        assert(Helper.GetCurrentAnimatiionClipName(bare) == "" and Helper.GetBattleAnimationPriority(bare, "Hit") == 0)
    )");
    // The log names the state by its hash, so the expected text is built from the same hash
    // function.
    const std::string play = Format("[Erro] AnimatorKeeper: Play({0}, ", Engine::StringToHash("Walk"));
    // The match is exact in number and order. Layer -1 comes before layer 5 although it was asked
    // for second. An integer for the Float "speed" is a wrong type, but a bool for the Trigger
    // "Go" is a wrong name. On the bare object only the float setter logs an error; the other
    // calls on it, and the trigger on nil, add none.
    EXPECT_THAT(
        appLog.TakeErrors(),
        ElementsAre(
            play + "-1, 0) layer is invalid. SceneObjectName = Hero",
            play + "5, 0.5) layer is invalid. SceneObjectName = Hero",
            "[Erro] AnimatorKeeper: SetInteger(speed, 3) type is invalid. SceneObjectName = Hero",
            "[Erro] AnimatorKeeper: SetBool(Go, True) name is invalid. SceneObjectName = Hero",
            "[Erro] AnimationHelper: SetAnimatorFloat2 SceneObjectName = Bare name = speed, value = 1.5"));
}

TEST_F(AnimationTest, ListenersHearStatesAndThenTheirClipBeforeAllClips) {
    // The listener for all clips is added before the one for "attack", so the order heard comes
    // from the kind of listener and not from registration. The one that raises an error stands
    // ahead of `hear`, which must still be called.
    RunLua(R"(
        hero:SetActive(true)
        assert(Events.AddStateEnterListener(nil, hear, {}) == 0 and Events.AddAnimationEventListener(nil, "a", hear, {}) == 0)
        Events.AddStateEnterListener(hero, hear, {label = "enter"})
        Events.AddStateUpdateListener(hero, hear, {label = "update"})
        Events.AddStateExitListener(hero, hear)
        Events.AddAllAnimationEventListener(hero, function() error("deaf") end, {})
        Events.AddAllAnimationEventListener(hero, hear, {label = "all"})
        Events.AddAnimationEventListener(hero, "attack", hear, {label = "clip"})
        Events.AddAnimationEventListener(hero, "walk", hear, {label = "other clip"})
        Events.RemoveAnimationEventListener(hero, Events.AddAnimationEventListener(hero, "attack", hear))
        Helper.SetAnimatorTrigger2(hero, "Go")
    )");
    Step(4);
    // The event at 0.03 seconds comes before the update at 0.8, which is 0.04 of 0.05 seconds. The
    // exit listener was added without a table, so its line starts with the number 3. A line
    // without a label for the clip event would mean that the removed listener still fires.
    EXPECT_THAT(Heard(), ElementsAre("enter 1 swing 0.0", "clip 0.5 3 hit nil attack",
                                     "all 0.5 3 hit nil attack", "update 2 swing 0.8", "3 swing 1.0"));
    EXPECT_TRUE(appLog.TakeError("AnimationEvent: Exception "));
}

TEST_F(AnimationTest, AListenerMayDestroyTheHubThatIsFiring) {
    // The first listener destroys the hero while two more are waiting for the same event, one for
    // the clip and one for all clips. Neither may be called afterwards.
    RunLua(R"(
        hero:SetActive(true)
        Events.AddAnimationEventListener(hero, "attack", function() Engine.Object.DestroyImmediate(hero) end)
        Events.AddAnimationEventListener(hero, "attack", hear)
        Events.AddAllAnimationEventListener(hero, hear)
        Helper.SetAnimationTrigger(hero, "Go")
    )");
    Step(4);
    // The reference turns false once its object is destroyed, which proves that the first listener
    // did run.
    EXPECT_FALSE(hero);
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(AnimationTest, LooseClipsPlayUntilAllAreReleased) {
    StartLoader(
        {{"moves",
          {{"bow.clip.json", "{}"},
           {"wave.clip.json", R"({"events": [{"function": "OnMirvAnimaitonEvent", "string": "hi"}]})"}}}});
    // Wave takes over from bow, and the name that is not in the bundle must leave wave playing.
    RunLua(R"(
        hero:SetActive(true)
        Events.AddAllAnimationEventListener(hero, hear)
        Helper.PlayAnimationWithAssetBundle(hero, "moves", "bow")
        Helper.PlayAnimationWithAssetBundle(hero, "moves", "wave")
        Helper.PlayAnimationWithAssetBundle(hero, "moves", "missing")
    )");
    // The result is dropped, so what the missing clip logs is not checked.
    appLog.TakeErrors();
    Step(3);
    // The event gives only a string, so its float and integer arrive as 0.0 and 0.
    EXPECT_THAT(Heard(), ElementsAre("0.0 0 hi nil wave"));
    RunLua(R"(
        assert(Helper.GetCurrentAnimatiionClipName(hero) == "wave")
        Helper.ReleaseAnimationAssets()
        assert(Helper.GetCurrentAnimatiionClipName(hero) == "idle")
    )");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(AnimationTest, TheFirstPriorityOfANameWinsAlsoInACopy) {
    // The hero stays inactive here, so priorities must be readable without activation. Unknown
    // names and the empty name give 0.
    RunLua(R"(
        for _, object in ipairs({hero, Engine.SceneObject.Instantiate(hero)}) do
            for name, priority in pairs({Hit = 5, Move = 7, [""] = 0, Dance = 0}) do
                assert(Helper.GetBattleAnimationPriority(object, name) == priority, name)
            end
        end
    )");
}

} // namespace
} // namespace Quarlow
