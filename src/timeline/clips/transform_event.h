#pragma once

#include "timeline/clips/base_event_clip.h"

namespace Quarlow::G7::TimeLine {

/// Moves an object's transform, with no regard for the navigation mesh.
class TransformEventClip final : public BaseEventClip {
public:
    static Description<TransformEventClip> Describe();

private:
    const EventHandler& Handler() const override;
};

class TransformEventTrack final : public BoundTrack<TransformEventClip> {
public:
    static Description<TransformEventTrack> Describe();
};

} // namespace Quarlow::G7::TimeLine
