#pragma once

#include "timeline/clips/base_event_clip.h"

namespace Quarlow::G7::TimeLine {

/// One frame of a slide by the arguments "deltax", "deltay", "speedx" and "speedy", where y lies along world
/// z. Each axis moves in whole frames until its own time is up.
struct RelativeMove {
    RelativeMove(const EventCall& call, Engine::FrameData frame);

    /// In the world.
    Vector3 nextPosition;
    bool done = false;
};

} // namespace Quarlow::G7::TimeLine
