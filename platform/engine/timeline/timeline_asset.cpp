/*
 * Describes the saved form of a timeline and works out its tracks and length afresh on each call.
 */
#include "engine/timeline/timeline_asset.h"

#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {

Description<TimelineAsset> TimelineAsset::Describe() {
    return Declare<TimelineAsset, Asset>("Engine.TimelineAsset")
        .Field("duration", &TimelineAsset::duration_)
        .Field("tracks", &TimelineAsset::tracks_);
}

std::vector<Ref<TrackAsset>> TimelineAsset::Tracks() const {
    std::vector<Ref<TrackAsset>> tracks(tracks_.begin(), tracks_.end());
    // Callers may therefore use each track without a null check, as `Duration` does below.
    std::erase_if(tracks, [](Ref<TrackAsset> track) { return !track; });
    return tracks;
}

double TimelineAsset::Duration() const {
    // A negative saved duration counts as 0. With 5 saved and clips that end at 4 and 6, the
    // result is 6.
    double duration = std::max(duration_, 0.0);
    for (const Ref<TrackAsset> track : Tracks()) {
        for (const TimelineClip& clip : track->Clips()) {
            duration = std::max(duration, clip.End());
        }
    }
    return duration;
}

} // namespace Engine
