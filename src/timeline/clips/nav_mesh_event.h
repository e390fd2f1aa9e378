#pragma once

#include "timeline/clips/base_event_clip.h"

namespace Quarlow::G7::TimeLine {

/// Moves an actor through its walking component.
class NavMeshEventClip final : public BaseEventClip {
public:
    static Description<NavMeshEventClip> Describe();

private:
    const EventHandler& Handler() const override;
};

class NavMeshEventTrack final : public BoundTrack<NavMeshEventClip> {
public:
    static Description<NavMeshEventTrack> Describe();
};

} // namespace Quarlow::G7::TimeLine
