/*
 * Describes how clips and tracks are saved, and checks a track's clips once it has loaded.
 */
#include "engine/timeline/track_asset.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<TimelineClip> TimelineClip::Describe() {
    return DeclareRecord<TimelineClip>()
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("displayName", &TimelineClip::displayName)
        .Field("asset", &TimelineClip::asset);
}

Description<TrackAsset> TrackAsset::Describe() {
    return Declare<TrackAsset, Asset>("Engine.TrackAsset")
        .Field("name", &Asset::Name, &Asset::SetName)
        .Field("clips", &TrackAsset::clips_)
        .AfterLoad(&TrackAsset::Validate);
}

std::unique_ptr<PlayableBehaviour> TrackAsset::CreateMixer(PlayableGraph&, SceneObject&) {
    return nullptr;
}

void TrackAsset::Validate() {
    for (const TimelineClip& clip : clips_) {
        // Zero is allowed. With a negative duration the graph would meet the clip's end before its
        // start, and the clip would stay active.
        if (clip.start < 0 || clip.duration < 0) {
            throw ArgumentError(Format("a clip of {0:q} has a negative start or duration", Name()));
        }
        // A clip without an asset passes; the graph makes no behaviour for it.
        if (clip.asset && !Accepts(*clip.asset)) {
            throw ArgumentError(Format("{0} does not accept a {1}", Type().name, clip.asset->Type().name));
        }
    }
}

} // namespace Engine
