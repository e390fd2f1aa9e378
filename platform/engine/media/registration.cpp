/*
 * Registers the media types and adds the frame steps for sound and video. The video step belongs
 * to VideoPlayback, MoviePlayer's base, so movies need no step of their own.
 */
#include "engine/media/registration.h"

#include "engine/media/movie_player.h"
#include "engine/media/sound_runtime.h"
#include "engine/media/sound_source.h"
#include "engine/media/video_player.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

void RegisterMediaTypes() {
    RegisterType<SoundSource, SoundRuntime, VideoPlayer, MoviePlayer>();
}

void AddMediaSteps() {
    FrameLoop::AddStep(FramePhase::Sound, &SoundSource::AdvanceAll);
    FrameLoop::AddStep(FramePhase::Video, &VideoPlayback::AdvanceAll);
}

} // namespace Engine
