/*
 * Plays short scenes of the story: a walk steered by taps, navigation seen from above and from the
 * side, tagged triggers, pausing scenery and a mover driven by keys. Each test loads its own JSON
 * scene, acts through Lua or simulated input, and checks positions, reports or states after a set
 * number of frames. The exact frame matters in the navigation tests, which count how often the
 * mesh has been built.
 */
#include "engine/graphics/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/toolkit/input/input_device.h"
#include "scene/walking/walled_yard.h"

namespace Quarlow::G7 {
namespace {

class StorySceneTest : public Testing::WalledYardTest {
protected:
    // The map is written in the constructor, which runs before SetUp, so the file is in the
    // package before a scene refers to it.
    StorySceneTest() { package.Write("resources/yard_block.xml", BlockingMap()); }

    // The extra members are placed between the name and the position, so a text that is not empty
    // must end with a comma. The box has the default size of 1 and reaches half a unit to each
    // side of x.
    static std::string Trigger(int id, float x, std::string_view more = "") {
        return Format(R"({{"name": "Trigger{0}", {2} "position": [{1}, 0, -1], "components": {{
            "Engine.BoxCollider": {{"isTrigger": true}}, "Quarlow.IntID": {{"id": {0}}}}}}})",
                      id, x, more);
    }
};

TEST_F(StorySceneTest, TheForestPlayerWalksToTapsWithinItsLimitsAndThenPlaysTheTimeline) {
    LoadScene(R"({"objects": [
      {"name": "Eye", "position": [0, 0, -5], "components": {"Engine.Camera": {"orthographic": true, "orthographicSize": 5.4}}},
      {"name": "Actor", "components": {
        "Engine.Animator": {"controller": {"parameters": [{"name": "direction", "type": "Int"}]}},
        "Engine.PlayableDirector": {"timeline": {"duration": 100}},
        "Quarlow.G7.MagicForestScene.MagicforestScenePlayerMove": {
          "isRockerMode": false, "speed": 2, "minXPos": -1, "maxXPos": 3, "camera": "/Eye", "playableDirector": "."}}}]})");
    Listen();
    // The slack of 0.05 allows for whole frames: 24 of them at speed 2 cover 0.96, which passes
    // for 1.
    RunLua(R"(function expect(x, direction, playing)
        assert(near(actor.transform.position.x, x, 0.05), actor.transform.position.x)
        assert(actor:GetComponent("Animator"):GetInteger("direction") == direction)
        assert(actor:GetComponent("PlayableDirector").isPlaying == playing)
    end)");
    // The camera shows 2 * 5.4 = 10.8 units of height, so at 100 pixels a unit the screen is 1080
    // high. World x 0 lies at pixel 960, and a tap for x 2 goes to pixel 1160.
    const auto tapAt = [](float x) { Tap(Vector2{960 + 100 * x, 100}); };

    tapAt(2);
    Play("wait(24) expect(1, 1, false) wait(50) expect(2, 0, false)");
    tapAt(-4);
    // The way from 2 to -1 takes 75 frames. At frame 100 the player is held at the limit but still
    // faces left, and by frame 200 it has come to rest.
    Play("wait(100) expect(-1, -1, false) wait(100) expect(-1, 0, false)");
    tapAt(8);
    // Arriving at the right limit starts the timeline, which neither the free stop at 2 nor the
    // left limit did.
    Play("wait(150) expect(3, 0, true)");
}

TEST_F(StorySceneTest, ATopDownSceneBakesItsBlockingMapInTheThirdFrame) {
    LoadScene(R"({"objects": [
      {"name": "Root", "tag": "DungeonSceneRoot", "children": [)" +
              std::string(kFloor) + R"(], "components": {
        "Quarlow.G7.Scene.CustomNavMeshBuilder": {},
        "Quarlow.FirstSceneTopDown": {"Actor": "/Actor", "blocking_map": "@builtin:yard_block"}}},
      {"name": "Actor", "position": [0.4, 0, -0.56], "components": {)" +
              std::string(kAnimator) + R"(,
        "Quarlow.G7.Scene.FreeWalking": {"Speed": 2}}}]})");
    Listen();
    // No agent exists before the mesh is built. Being below z -3 by the time x passes 2 shows that
    // the route bends around what the map blocks, and the count shows that walking causes no
    // second build.
    Play(R"(
        wait(2) assert(builds == 0 and not Nav.HasAgent(actor))
        wait(1) assert(builds == 1)
        Nav.MoveTo(actor, 8, 1)
        await(function() return actor.transform.position.x > 2 end)
        assert(actor.transform.position.z < -3 and builds == 1)
    )");
}

TEST_F(StorySceneTest, ASideViewSceneBakesAndReportsOneTriggerInAFrame) {
    LoadScene(R"({"objects": [
      {"name": "Root", "tag": "DungeonSceneRoot", "children": [)" +
              std::string(kFloor) + R"(],
       "components": {"Quarlow.G7.Scene.CustomNavMeshBuilder": {}}},
      {"name": "Actor", "position": [0.4, 0, -1], "components": {)" +
              std::string(kAnimator) + R"(,
        "Engine.SphereCollider": {"radius": 0.1}, "Quarlow.G7.Scene.LandscapeWalking": {"Speed": 2},
        "Quarlow.G7.Scene.LandscapeScene.LandscapeSceneBehaviour": {"builder": "/Root"}}},)" +
              Trigger(1, 2) + "," + Trigger(1, 2) + "," + Trigger(2, 4) + "]}");
    Listen();
    // The mesh is built in the second frame here, one earlier than in the top-down scene. The
    // record reads "1 2" and not "1 1 2", since the two triggers at x 2 lead to a single report.
    Play(R"(
        wait(1) assert(builds == 0)
        wait(1) assert(builds == 1 and Nav.HasAgent(actor))
        Nav.FlyToWorldPos(actor, 2, 0, -1)
        wait(1)
        Nav.FlyToWorldPos(actor, 4, 0, -1)
        wait(1)
        assert(table.concat(hits, " ") == "1 2")
    )");
}

TEST_F(StorySceneTest, TheMemorySceneReportsOnlyTaggedTriggers) {
    const std::string tag = R"("tag": "MemorySceneCollider", "rotation": [0, 90, 0],)";
    LoadScene(R"({"objects": [{"name": "Actor", "position": [0, 0, -1], "components": {
        "Engine.SphereCollider": {}, "Quarlow.G7.MemoryScene.MemorySceneBehaviour": {}}},)" +
              Trigger(1, 0, tag) + "," + Trigger(2, 5) + "," + Trigger(3, 5, tag) + "]}");
    Listen();
    // The actor starts inside trigger 1, and that contact has begun before the callback is set, so
    // it goes unreported. At 4.2 its radius of 0.5 reaches into both boxes at 5, whose near side
    // is at 4.5, the point reported. Trigger 2 has no tag, which leaves id 3. The hits table is
    // passed as self and collects the ids.
    Play(R"(
        wait(1)
        Quarlow.G7.MemoryScene.MemorySceneBehaviour.SetOnCollisionCallback(actor, hits, function(self, point, angles, id)
            assert(near(point.x, 4.5) and near(angles.y, 90, 0.01))
            self[#self + 1] = id
        end)
        actor.transform.position = Engine.Vector3(4.2, 0, -1)
        wait(2)
        assert(table.concat(hits, " ") == "3")
    )");
}

TEST_F(StorySceneTest, TheTunnelPausesWhatIsLeftOfItsScenery) {
    LoadScene(
        R"({"objects": [{"name": "Root", "components": {"Quarlow.G7.TunnelScene.TunnelSceneTimeController": {}},
      "children": [{"name": "Gone", "components": {"Engine.ParticleSystem": {}}},
                   {"name": "Dust", "components": {"Engine.ParticleSystem": {}}}]}]})");
    Listen();
    const auto dust = Named("Dust").GetComponent<Engine::ParticleSystem>();
    // Both particle systems are below the root when it is added, and one is destroyed before the
    // pause. Pausing must step over the missing one and still reach Dust.
    RunLua(R"(
        tunnel = Quarlow.G7.TunnelScene.TunnelSceneTimeController.GetTunnelSceneTimeController(root.transform)
        tunnel:AddNeedPause(root.transform)
        Engine.Object.DestroyImmediate(root:FindChild("Gone"))
        tunnel:Pause()
    )");
    EXPECT_TRUE(dust->IsPaused());
    RunLua("tunnel:Resume()");
    EXPECT_TRUE(dust->IsPlaying());
}

TEST_F(StorySceneTest, KeysPushTheTestMoverAlongItsOwnAxis) {
    LoadScene(R"({"objects": [{"name": "Actor", "rotation": [0, 90, 0], "components": {
        "Engine.Rigidbody": {"useGravity": false}, "Quarlow.TempPlayerMove": {}}}]})");
    // The key is never released, so it pushes for the whole second. A means left, and after a turn
    // of 90 degrees about y the actor's left is world +z, hence 5 units along z and not along x.
    Engine::InputDevice::SendKey(Engine::KeyCode::A, true);
    StepFor(1);
    EXPECT_NEAR(Named("Actor").GetTransform().Position().z, 5, 0.3);
}

} // namespace
} // namespace Quarlow::G7
