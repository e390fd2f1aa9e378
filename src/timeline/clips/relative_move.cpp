/*
 * Works out an object's next position from where it is now, the clip's time and the length of the
 * frame.
 */
#include "timeline/clips/relative_move.h"

#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::TimeLine {

RelativeMove::RelativeMove(const EventCall& call, Engine::FrameData frame) {
    const Vector2 delta = call.arguments.Pair(0);
    const Vector2 speed = call.arguments.Pair(2);
    const double time = call.playable.Time();

    Vector2 step;
    float longest = 0;
    for (int axis = 0; axis < 2; ++axis) {
        // A delta of -6 at speed 2 lasts 3 seconds, in steps of -2 * deltaTime. Speed 0 gives no
        // duration, so that axis stays still.
        const float duration = speed[axis] == 0 ? 0 : std::fabs(delta[axis] / speed[axis]);
        if (time < duration) {
            step[axis] = speed[axis] * frame.deltaTime * Sign(delta[axis]);
        }
        longest = std::max(longest, duration);
    }
    nextPosition = call.target->GetTransform().Position() + FromXz(step);
    done = longest < time;
}

} // namespace Quarlow::G7::TimeLine
