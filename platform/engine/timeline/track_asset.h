#pragma once

#include "engine/timeline/playable_asset.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The place of a clip on its track.
struct TimelineClip {
    static Description<TimelineClip> Describe();

    double End() const { return start + duration; }

    /// Seconds; neither is negative.
    double start = 0;
    double duration = 1;
    std::string displayName;
    AssetRef<PlayableAsset> asset;
};

/// A named row of clips, which a director may bind to an object. This class itself accepts any clip and has
/// no mixer.
class TrackAsset : public Asset {
public:
    static Description<TrackAsset> Describe();

    std::span<const TimelineClip> Clips() const { return clips_; }

    /// Runs just before the track's clips make their behaviours for the same graph, so it may hand them what
    /// they need, such as `graph.Binding(*this)`. `owner` is the director's object. Null means no mixer.
    virtual std::unique_ptr<PlayableBehaviour> CreateMixer(PlayableGraph& graph, SceneObject& owner);

protected:
    /// A file that puts another kind of clip on the track is refused.
    virtual bool Accepts(const PlayableAsset& /*clip*/) const { return true; }

private:
    void Validate();

    std::vector<TimelineClip> clips_;
};

} // namespace Engine
