#pragma once

#include "engine/media/media_file.h"
#include "engine/media/video_playback.h"

namespace Engine {

/// Plays a movie on a UI image. Its URL is a file name, which the application's resolver turns into a path.
class MoviePlayer final : public VideoPlayback {
public:
    static Description<MoviePlayer> Describe();

    /// Until one is set, a name is its own path.
    static void SetPathResolver(MediaPathResolver resolver) { resolver_ = resolver; }

private:
    MediaFile Locate() const override { return resolver_ ? resolver_(Url()) : MediaFile{.path = Url()}; }

    static inline MediaPathResolver resolver_ = nullptr;
};

} // namespace Engine
