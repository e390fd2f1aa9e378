#pragma once

#include "engine/graphics/texture_pool.h"
#include "engine/media/video_playback.h"

namespace Engine {

/// Plays the video whose path is its URL, into a target texture.
class VideoPlayer final : public VideoPlayback {
public:
    static Description<VideoPlayer> Describe();

    /// Null when it has none.
    Ref<RenderTexture> TargetTexture() const { return target_.Get(); }
    /// The previous one goes back to the pool, as does the last with the player.
    void SetTargetTexture(PooledTexture texture) { target_ = std::move(texture); }
    /// The URL becomes the file's path, and the clip is read from the file as it was opened.
    void SetFile(MediaFile file) { SetOpenedUrl(std::move(file)); }

private:
    MediaFile Locate() const override { return {.path = Url(), .opened = OpenedFile()}; }

    PooledTexture target_;
};

} // namespace Engine
