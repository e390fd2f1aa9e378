#pragma once

#include "timeline/clips/base_event_clip.h"

namespace Quarlow::G7::TimeLine {

/// Hands its texts to the scripts, as the `TimelineEventEnum` that its method names. It needs no object, and
/// goes on a plain track.
class EventClip final : public BaseEventClip {
public:
    static Description<EventClip> Describe();

private:
    const EventHandler& Handler() const override;
};

} // namespace Quarlow::G7::TimeLine
