/*
 * Checks the battle and yard helpers that spawn players and effects from templates. It follows a
 * spawned object from its placement and layer, through the count of live effects and the destroy
 * listeners, to the moment when the effect removes itself. The fixture loads one bundle with a
 * template for each way an effect can end, and a stage that is raised and turned so that local and
 * world placement give different results. Time matters: an effect goes only while the client is
 * stepped.
 */
#include "assets/loader/asset_buffer.h"
#include "engine/media/sound_source.h"
#include "scene/objects/battle_scene_helper.h"
#include "support/client/client_test.h"

namespace Quarlow {
namespace {

class SpawnersTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        StartLoader(
            {{"fx",
              {
                  {"hero.template.json",
                   R"({"position": [1, 0, 0], "children": [{"name": "Hat", "active": false}]})"},
                  {"aura.template.json", R"({"components": {"Engine.ParticleSystem": {"loop": true}}})"},
                  {"spark.template.json", R"({"children": [
                {"components": {"Engine.ParticleSystem": {"loop": false, "duration": 0.2, "startLifetime": 0.2}}},
                {"active": false, "components": {"Engine.ParticleSystem": {"loop": true}}}]})"},
                  {"slash.template.json",
                   R"({"components": {"Engine.Animator": {"controller": {"layers": [{"states": [
                {"name": "Slash", "clip": {"length": 1, "events": [
                    {"time": 0.1, "function": "OnMirvAnimaitonEvent", "string": "Destroy"},
                    {"time": 0.6, "function": "OnMirvAnimaitonEvent", "string": "destroy"}]}}]}]}}}})"},
              }}});
        LoadScene(R"({"objects": [{"name": "Stage", "position": [0, 10, 0], "rotation": [0, 90, 0]}]})");
        // The count table is fetched once and kept, so the tests also rely on it being live. Its
        // keys are bundle and name joined, as in fxaura.
        RunLua(R"(
            Battle, Yard = Quarlow.BattleSceneHelper, Quarlow.YardSceneHelper
            stage, counts = Engine.SceneObject.Find("Stage"), Battle.GetEffectCount())");
    }

    static Ref<SceneObject> Effect(const std::string& name) {
        return BattleSceneHelper::CreateEffect("fx", name, *SceneObject::Find("Stage"));
    }
};

TEST_F(SpawnersTest, PlayersTakeTheirPlaceAndInBattleTheirLayer) {
    // Without coordinates the template's own position counts as local to the stage. With them,
    // position and rotation are in world space: forward stays (0, 0, 1) although the stage is
    // turned by 90 degrees. The battle layer 30 also reaches the inactive Hat. A missing parent
    // raises an error, and listening on an object that was not spawned returns 0.
    RunLua(R"(
        local V = Engine.Vector3
        local fighter = Battle.CreatePlayer("fx", "hero", stage)
        assert(fighter.transform.localPosition == V(1, 0, 0) and fighter.transform.parent == stage.transform)
        assert(fighter.layer == 30 and fighter.transform:Find("Hat").sceneObject.layer == 30)

        local placed = Battle.CreatePlayer("fx", "hero", stage, 3, 4, 5).transform
        assert(placed.position == V(3, 4, 5) and placed.forward == V(0, 0, 1) and placed.parent == stage.transform)

        assert(Yard.CreatePlayer("fx", "hero", stage).layer == 0)
        assert(not pcall(Battle.CreatePlayer, "fx", "hero", nil))
        assert(Battle.AddDestroyEventListener(stage, print) == 0)
        Battle.ReleaseAllAsset()
        Yard.ReleaseAllAsset())");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(SpawnersTest, AMissingTemplateGivesNilAndHoldsNothing) {
    // A failed effect must leave no entry in the count table, since nothing would ever remove it.
    RunLua(R"(
        assert(Battle.CreateEffect("fx", "none", stage) == nil and counts.fxnone == nil)
        assert(Battle.CreatePlayer("fx", "none", stage) == nil and Yard.CreateEffect("fx", "none", stage) == nil)
        assert(Yard.CreatePlayer("fx", "none", stage) == nil))");
    for (int load = 0; load < 3; ++load) { // The courtyard's second request finds the failure cached.
        EXPECT_TRUE(appLog.TakeError("assetName = none"));
    }
    EXPECT_TRUE(AllBundlesReleased());
    // A user that was still counted would keep the key from being evicted.
    Step(3);
    EXPECT_THROW(AssetsCache::AssetBuffer::Instance()->ReleaseAsset("fxnone", -1), KeyNotFound);
}

TEST_F(SpawnersTest, TheLiveCountFollowsEffectsWhoseListenersDestroyAndSpawn) {
    // ReleaseAllAsset leaves living effects and their count alone. The first effect is already
    // uncounted when its listener runs, so the count reads 1; destroying the second inside the
    // listener removes the entry, and spawning the third brings it back to 1. The id returned on
    // adding a listener is what removes it, and the error listener would fail if it were still
    // there.
    RunLua(R"(
        first, second = Battle.CreateEffect("fx", "aura", stage), Battle.CreateEffect("fx", "aura", stage, 0, 0, 0)
        Battle.ReleaseAllAsset()
        assert(counts.fxaura == 2)

        seen = {}
        Battle.RemoveDestroyEventListener(first, Battle.AddDestroyEventListener(first, error))
        Battle.AddDestroyEventListener(first, function(bundle, name)
            seen[1] = counts.fxaura
            Engine.Object.DestroyImmediate(second)
            seen[2] = counts.fxaura or 0
            third = Battle.CreateEffect(bundle, name, stage)
        end)
        Engine.Object.Destroy(first))");
    Step(5);
    RunLua(R"(
        assert(seen[1] == 1 and seen[2] == 0 and counts.fxaura == 1)
        Engine.Object.Destroy(third))");
    EXPECT_TRUE(AllBundlesReleased());
    RunLua("assert(counts.fxaura == nil)");
}

TEST_F(SpawnersTest, AnEffectThatNeverWokeIsUncountedAllTheSame) {
    // With the stage inactive the effect never wakes, so the count cannot depend on anything that
    // happens on waking.
    RunLua(R"(
        stage:SetActive(false)
        Battle.CreateEffect("fx", "aura", stage)
        Engine.Object.Destroy(stage))");
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_TRUE(BattleSceneHelper::GetEffectCount()->Empty());
}

TEST_F(SpawnersTest, EffectsGoOnceTheyHavePlayedOut) {
    // The hero template has nothing to play and goes in the first step. Spark needs 0.2 of
    // duration plus 0.2 of particle lifetime, so it is alive at 0.3 and gone at 0.5; its looping
    // child is inactive and does not hold it. Slash ignores the event "Destroy" at 0.1 and goes on
    // "destroy" at 0.6, so the letter case matters. Aura loops and stays.
    const Ref<SceneObject> still = Effect("hero");
    const Ref<SceneObject> spark = Effect("spark");
    const Ref<SceneObject> slash = Effect("slash");
    const Ref<SceneObject> aura = Effect("aura");
    Step();
    EXPECT_FALSE(still);
    StepFor(0.3);
    EXPECT_TRUE(spark);
    StepFor(0.2);
    EXPECT_FALSE(spark);
    EXPECT_TRUE(slash);
    StepFor(0.2);
    EXPECT_FALSE(slash);
    EXPECT_TRUE(aura);
}

TEST_F(SpawnersTest, AnEffectWaitsForASoundThatHasNeitherEndedNorFailed) {
    WriteContent("audios/fx.acb", R"({"cues": [{"name": "boom", "length": 300},
                                               {"name": "lost", "length": 9000, "streamed": true}]})");
    // A bare hero effect would go in the first step, so whatever survives here is held by its
    // sound. The source is set up before any step so that it starts with the chosen cue.
    const auto effectWith = [](const std::string& cue) {
        const Ref<SceneObject> effect = Effect("hero");
        auto& sound = effect->AddComponent<Engine::SoundSource>();
        sound.cueSheet = "main:fx";
        sound.cueName = cue;
        sound.playOnStart = !cue.empty();
        return effect;
    };
    LoadScene(
        R"({"objects": [{"components": {"Engine.SoundRuntime": {"cueSheets": [{"name": "main:fx", "acbFile": "main:fx.acb"}]}}}]})");
    const Ref<SceneObject> sounding = effectWith("boom");
    const Ref<SceneObject> failed = effectWith("lost");
    const Ref<SceneObject> unstarted = effectWith("");
    // The boom cue is still playing at 0.2 and over by 0.4. The lost cue has a far longer length,
    // but its stream file does not exist, and the failure frees the effect at once. A sound that
    // was never started keeps its effect waiting.
    StepFor(0.2);
    EXPECT_TRUE(sounding);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(engineLog.TakeError("no stream file"));
    StepFor(0.2);
    EXPECT_FALSE(sounding);
    EXPECT_TRUE(unstarted);
}

} // namespace
} // namespace Quarlow
