/*
 * Registers the audio components and makes `PathHelper::Open` the path resolver for cue sheets,
 * which sheet names like "package:sheet.acb" rely on.
 */
#include "assets/audio/registration.h"

#include "assets/audio/animation_audio.h"
#include "assets/audio/audio_paths.h"
#include "assets/audio/scene_object_audio.h"
#include "engine/media/cue_sheet.h"

namespace Quarlow {

void RegisterAudioTypes() {
    Engine::RegisterType<SceneObjectAudio, AnimationAudio>();
    Engine::CueSheets::SetPathResolver(&Audio::PathHelper::Open);
}

} // namespace Quarlow
