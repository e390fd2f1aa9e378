/*
 * Runs videos as clocks in the frame step. Enabled players sit in a roster, and a step either
 * opens the clip that was asked for or moves the position on, emitting signals on the way. Play
 * and a new URL just set flags, so the file is read by the step and not by the caller.
 */
#include "engine/media/video_playback.h"

#include "engine/scene/declaration.h"
#include "engine/scene/laps.h"
#include "engine/scene/playback_speed.h"
#include "engine/scene/roster.h"

namespace Engine {
namespace {

Roster<VideoPlayback> running;

} // namespace

Description<VideoPlayback> VideoPlayback::Describe() {
    return Declare<VideoPlayback, Component>("Engine.VideoPlayback")
        .Field("url", &VideoPlayback::Url, &VideoPlayback::SetUrl)
        .Field("loop", &VideoPlayback::loop_)
        .Field("speed", &VideoPlayback::Speed, &VideoPlayback::SetSpeed)
        .Field("playOnStart", &VideoPlayback::playOnStart_);
}

void VideoPlayback::AdvanceAll() {
    running.ForEach([](VideoPlayback& player) { player.Advance(); });
}

void VideoPlayback::OnEnable() {
    running.Add(this);
}

void VideoPlayback::OnStart() {
    if (playOnStart_) {
        Play();
    }
}

void VideoPlayback::OnDisable() {
    running.Remove(this);
    Stop();
}

void VideoPlayback::SetUrl(std::string url) {
    SetOpenedUrl({.path = std::move(url)});
}

void VideoPlayback::SetOpenedUrl(MediaFile file) {
    url_ = std::move(file.path);
    opened_ = std::move(file.opened);
    clip_.reset();
    Rewind();
    // A playing one needs the new clip opened before it can go on.
    preparing_ |= playing_;
}

void VideoPlayback::SetSpeed(float speed) {
    speed_ = CheckedSpeed(speed);
}

void VideoPlayback::Play() {
    Prepare();
    playing_ = true;
}

void VideoPlayback::Stop() {
    preparing_ = playing_ = false;
    clip_.reset();
    Rewind();
}

void VideoPlayback::Rewind() {
    position_ = {};
    nextCuePoint_ = 0;
}

void VideoPlayback::Advance() {
    if (preparing_) {
        Open();
    } else {
        PlayFor(MediaFrameTime(speed_));
    }
}

void VideoPlayback::Open() {
    // Cleared before any signal, so that a listener can ask for another file and have it opened in
    // the next step.
    preparing_ = false;
    try {
        clip_ = ReadMediaFile<VideoClip>(Locate());
    } catch (const Error& error) {
        Stop();
        return failed.Emit(Format("The video {0:q} cannot be played: {1}", url_, error.Message()));
    }
    prepared.Emit();
}

/// Goes from one cue point or end to the next, and asks afresh after each, since listeners have run. A
/// looping clip runs at most its last laps of the frame, as timelines do.
void VideoPlayback::PlayFor(MediaTime time) {
    for (int laps = 0; IsPlaying();) {
        const bool atCuePoint = nextCuePoint_ < clip_->cuePoints.size();
        const std::chrono::milliseconds mark(atCuePoint ? clip_->cuePoints[nextCuePoint_] : clip_->length);
        if (position_ + time < mark) {
            position_ += time;
            return;
        }
        // At 900 of 1000 ms with 250 to go, 100 are used up to the end, and a looping clip carries
        // the other 150 into its next lap.
        time -= mark - position_;
        if (atCuePoint) {
            position_ = mark;
            ++nextCuePoint_;
            cuePointReached.Emit();
        } else {
            Rewind();
            // Set before the signal, so a listener that calls Play at the end has the clip run
            // again with the time left over.
            playing_ = loop_;
            if (++laps == kMostLapsAFrame) {
                // Drops whole laps without signals: with 3500 ms left for a clip of 1000, 500
                // remain.
                time %= MediaTime(std::chrono::milliseconds(clip_->length));
            }
            ended.Emit();
        }
    }
}

} // namespace Engine
