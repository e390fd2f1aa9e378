/*
 * Checks when particle systems start, pause, loop and stop, alone and together with the systems
 * below them. Each test starts from a parent that plays once and a child that loops, and moves
 * them on with Step(), where a step is 0.02 seconds of time.
 */
#include "engine/graphics/particle_system.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/time.h"
#include "graphics_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base has to be set up before the objects are read from their description.
        EngineTest::SetUp();
        root = ReadObject(R"({
            "components": {"Engine.ParticleSystem":
                {"loop": false, "startDelay": 0.1, "duration": 0.2, "startLifetime": 0.11}},
            "children": [{"components": {"Engine.ParticleSystem": {"duration": 0.3, "startLifetime": 0.11}}}]})");
        burst = root->GetComponent<ParticleSystem>();
        looping = root->Child(0).GetComponent<ParticleSystem>();
    }

    Ref<SceneObject> root;
    Ref<ParticleSystem> burst;
    Ref<ParticleSystem> looping;
};

TEST_F(ParticleSystemTest, StopsWhenItsLastParticleHasDied) {
    // The last particle can live until 0.1 + 0.2 + 0.11 = 0.41 seconds. After 20 steps it is 0.40,
    // after one more 0.42. The child has then wrapped once: 0.42 - 0.3 = 0.12.
    Step(20);
    EXPECT_TRUE(burst->IsPlaying());
    Step();
    EXPECT_TRUE(burst->IsStopped());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->PlaybackTime(), 0.12, 1e-4);

    // Pausing the parent reaches the child even though the parent has already stopped. Playing
    // with Skip then leaves the child paused.
    burst->Pause();
    burst->Play(SubSystems::Skip);
    EXPECT_TRUE(burst->IsPlaying() && looping->IsPaused());
}

TEST_F(ParticleSystemTest, PausesAndResumesWithItsSubSystems) {
    Step(10);
    burst->Pause();
    Step(100);
    EXPECT_TRUE(burst->IsPaused() && looping->IsPaused());
    burst->Play();
    Step();
    // The 100 paused steps do not count. The parent's time starts after its delay, so 0.22 - 0.1 =
    // 0.12.
    EXPECT_NEAR(burst->PlaybackTime(), 0.12, 1e-4);
    EXPECT_NEAR(looping->PlaybackTime(), 0.22, 1e-4);
}

TEST_F(ParticleSystemTest, FollowsActivityAndItsKindOfTime) {
    Step(10);
    root->SetActive(false);
    // Playing has no effect while the object is inactive.
    burst->Play();
    EXPECT_TRUE(burst->IsStopped() && looping->IsStopped());

    // Activating starts both from zero. Had the child gone on from its earlier 0.2, it would have
    // wrapped to 0.1 by the end and not reached 0.2.
    root->SetActive(true);
    looping->useUnscaledTime = true;
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_TRUE(burst->IsPlaying() && burst->PlaybackTime() == 0);
    EXPECT_NEAR(looping->PlaybackTime(), 0.2, 1e-4);
}

} // namespace
} // namespace Engine
