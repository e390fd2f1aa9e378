/*
 * Describes a clip record and checks its times once the fields are loaded.
 */
#include "engine/media/video_clip.h"

#include "base/errors.h"
#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {

Description<VideoClip> VideoClip::Describe() {
    return DeclareRecord<VideoClip>()
        .Field("length", &VideoClip::length)
        .Field("cuePoints", &VideoClip::cuePoints)
        .AfterLoad(&VideoClip::Check);
}

void VideoClip::Check() {
    if (length <= 0) {
        throw FormatError("the length must be above 0");
    }
    // Once sorted, the first and last point stand for the rest; with a length of 1000, points at 0
    // and at 1000 are accepted.
    std::ranges::sort(cuePoints);
    if (!cuePoints.empty() && (cuePoints.front() < 0 || cuePoints.back() > length)) {
        throw FormatError("a cue point lies outside the clip");
    }
}

} // namespace Engine
