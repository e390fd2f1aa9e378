/*
 * Walks the queued path one step per update, turning the actor along the leg it is on. When the
 * queue runs dry, the walk ends and a remembered target is tried again, which may fill the queue
 * anew.
 */
#include "scene/walking/click_move.h"

#include "scene/walking/facing.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr float kDeadZone = 0.01F;

} // namespace

void DungeonClickMove::MoveTowards(Vector3 stick) {
    const Vector2 direction = NormalizeDirection(ToXz(stick));
    if (std::fabs(direction.x) > kDeadZone || std::fabs(direction.y) > kDeadZone) {
        // The agent's own path is dropped, as the mover carries the actor.
        agent_->ResetPath();
        MoveTo(OneFrameTowards(FromXz(direction)));
    }
}

bool DungeonClickMove::OnUpdate() {
    if (segments_.empty()) {
        return false;
    }
    const Step step = WalkSegments();
    const Vector2 heading = Heading(step.leg);
    Place(step.end);
    if (segments_.empty()) {
        Stop(heading);
        TurnActor(Actor(), Signs(heading) * kStandingPose);
    } else {
        TurnActor(Actor(), Signs(NormalizeDirection(heading)) * kRunningPose);
    }
    return true;
}

void DungeonClickMove::Stop(Vector2 heading) {
    lastVelocity_ = FromXz(NormalizeDirection(heading)) * agent_->speed;
    if (dest_) {
        // `BuildSegments` forgets a target that it is given a second time, so this cannot repeat
        // without end.
        MoveTo(*dest_);
    }
}

Vector2 LandscapeClickMove::Heading(Vector3 leg) const {
    return Signs({leg.x, 0});
}

} // namespace Quarlow::G7::Scene
