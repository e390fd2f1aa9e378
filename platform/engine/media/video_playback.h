#pragma once

#include "base/signal.h"
#include "engine/media/media_file.h"
#include "engine/media/media_time.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace Engine {

/// What the video and the movie player share: playback without a picture, true in unscaled time. Disabling
/// it stops it, and what is asked of a disabled one waits until it is enabled.
///
/// The signals are emitted only by the frame step, and a listener may do anything to the player.
class VideoPlayback : public Component {
public:
    static Description<VideoPlayback> Describe();
    /// The frame step.
    static void AdvanceAll();

    const std::string& Url() const { return url_; }
    /// Drops the clip. A player that was preparing or playing goes on with the new one.
    void SetUrl(std::string url);
    bool Loops() const { return loop_; }
    void SetLoops(bool loop) { loop_ = loop; }
    float Speed() const { return speed_; }
    /// Raises `ArgumentError` outside 0 to 100.
    void SetSpeed(float speed);

    /// Opens the file in the next step, unless it is open.
    void Prepare() { preparing_ = !clip_; }
    /// Prepares, and plays on from where it was paused; after the end, from the beginning.
    void Play();
    void Pause() { playing_ = false; }
    /// Drops the clip.
    void Stop();

    bool IsPlaying() const { return playing_ && clip_; }
    MediaTime Position() const { return position_; }

    Signal<> prepared;
    Signal<> cuePointReached;
    /// For a looping clip, each time it wraps.
    Signal<> ended;
    /// With the reason. The player has stopped.
    Signal<const std::string&> failed;

protected:
    /// As `SetUrl`, for a URL that is the path of this file, open already: the clip is then read from the
    /// file as it was opened, whatever comes to lie at that path, until the URL changes.
    void SetOpenedUrl(MediaFile file);
    /// Null unless the URL came with its file.
    const std::shared_ptr<Base::SeekableInput>& OpenedFile() const { return opened_; }
    /// The file that the URL names.
    virtual MediaFile Locate() const = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Advance();
    void Open();
    void PlayFor(MediaTime time);
    void Rewind();

    std::string url_;
    std::shared_ptr<Base::SeekableInput> opened_;
    bool loop_ = false;
    float speed_ = 1;
    bool playOnStart_ = false;

    std::optional<VideoClip> clip_;
    MediaTime position_{};
    std::size_t nextCuePoint_ = 0;
    bool preparing_ = false;
    bool playing_ = false;
};

} // namespace Engine
