#pragma once

#include "engine/scene/type_info.h"

#include <vector>

namespace Engine {

/// What a video file holds. Times are milliseconds.
struct VideoClip {
    static Description<VideoClip> Describe();

    /// Sorts the cue points. Raises `FormatError` for a clip without length, or a cue point outside it.
    void Check();

    int length = 0;
    std::vector<int> cuePoints;
};

} // namespace Engine
