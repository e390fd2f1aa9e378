/*
 * Drives the end of the player's walk with two components that `StartLastStretch` enables on the
 * same object. One moves the player by animated fields, and the other watches x and swaps the
 * timelines.
 */
#include "timeline/story/opening/last_stretch.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "timeline/story/side_walker.h"

namespace Quarlow::G7::FirstScene {

Description<FirstScenePlayerMoveAnimation> FirstScenePlayerMoveAnimation::Describe() {
    using Mover = FirstScenePlayerMoveAnimation;
    return Engine::Declare<Mover, Component>("Quarlow.G7.FirstScene.FirstScenePlayerMoveAnimation")
        .Field("speed", &Mover::speed)
        .Field("isJumpForce", &Mover::isJumpForce)
        .Field("isMoveUp", &Mover::isMoveUp);
}

void FirstScenePlayerMoveAnimation::OnFrame() {
    constexpr Vector3 kJumpForce{10, 60, 0};
    // Scaled by the frame time: a speed of 2 over 0.02 seconds moves it 0.04 units.
    GetTransform().Translate((isMoveUp ? Vector3::Forward() : Vector3::Right()) *
                             (speed * Time::DeltaTime()));
    // The body is looked up just when the flag is set, so an object that never jumps needs none.
    if (isJumpForce) {
        Owner().GetComponent<Engine::Rigidbody>()->AddForce(kJumpForce);
    }
}

Description<FirstSceneTimelineController> FirstSceneTimelineController::Describe() {
    using Controller = FirstSceneTimelineController;
    return Engine::Declare<Controller, Component>("Quarlow.G7.FirstScene.FirstSceneTimelineController")
        .Field("switchTimelineX", &Controller::switchTimelineX)
        .Field("timeline1", &Controller::timeline1)
        .Field("timeline2", &Controller::timeline2);
}

void FirstSceneTimelineController::OnFrame() {
    if (GetTransform().Position().x >= switchTimelineX) {
        // A frame may overshoot, say to 13.04. Setting x back to 13 lets the second timeline start
        // from the same place at any frame rate.
        SetWorldX(GetTransform(), switchTimelineX);
        // The lines below still read this component's fields, so they count on the object
        // outliving this call.
        Engine::Destroy(this);
        timeline1->Stop();
        timeline2->Play();
    }
}

} // namespace Quarlow::G7::FirstScene
