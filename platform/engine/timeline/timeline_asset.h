#pragma once

#include "engine/timeline/track_asset.h"

namespace Engine {

/// Tracks of clips over one span of time, for a `PlayableDirector`.
class TimelineAsset final : public Asset {
public:
    static Description<TimelineAsset> Describe();

    /// In the file's order, without those that are missing or destroyed. Names may repeat.
    std::vector<Ref<TrackAsset>> Tracks() const;
    /// Seconds to the end of its last clip, or its saved duration if that is longer.
    double Duration() const;

private:
    double duration_ = 0;
    std::vector<AssetRef<TrackAsset>> tracks_;
};

} // namespace Engine
