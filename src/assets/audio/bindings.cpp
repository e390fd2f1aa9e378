/*
 * Binds the audio manager's static functions and the `SceneObjectAudio` component to Lua. The
 * strings are the names that scripts use, so changing one breaks its callers. What the host drives
 * itself, such as `Init` and `Update`, is left out, and so are the cue sheet counts.
 */
#include "assets/audio/audio_manager.h"
#include "assets/audio/registration.h"
#include "assets/audio/scene_object_audio.h"
#include "engine/scene/transform.h"
#include "lua/registry.h"

namespace Quarlow {

void BindAudio(Scripting::Registry& registry) {
    using Scripting::Select;
    using Text = const std::string&;

    // `Select` picks one C++ overload by its signature, because the bare name of an overloaded
    // function is ambiguous. Overloads share one Lua name, as with the two `PlayBGM` entries, so a
    // new overload needs its own line here.
    registry.Class("Quarlow.AudioManager")
        .Static<&AudioManager::SetLuaAudioTable>("SetLuaAudioTable")
        .Static<Select<void(Text, Text, float)>(&AudioManager::PlayBGM)>("PlayBGM")
        .Static<Select<void(Text, Text, float, bool)>(&AudioManager::PlayBGM)>("PlayBGM")
        .Static<&AudioManager::PlayAudioWithSelector>("PlayAudioWithSelector")
        .Static<Select<void()>(&AudioManager::StopBGM)>("StopBGM")
        .Static<Select<void(Text, Text)>(&AudioManager::StopBGM)>("StopBGM")
        .Static<&AudioManager::PauseBGM>("PauseBGM")
        .Static<Select<bool(int)>(&AudioManager::IsAudioPlaying)>("IsAudioPlaying")
        .Static<Select<bool(Text, Text)>(&AudioManager::IsAudioPlaying)>("IsAudioPlaying")
        .Static<&AudioManager::GetAudioMaxLastTime>("GetAudioMaxLastTime")
        .Static<Select<void(int, Text, float)>(&AudioManager::SetAisac)>("SetAisac")
        .Static<Select<void(int, int, float)>(&AudioManager::SetAisac)>("SetAisac")
        .Static<&AudioManager::SetCategoryVolume>("SetCategoryVolume")
        .Static<&AudioManager::PauseCategory>("PauseCategory")
        .Static<&AudioManager::SetCuePlayEndCallBackFunc>("SetCuePlayEndCallBackFunc")
        .Static<&AudioManager::SetCuePlayStopCallBackFunc>("SetCuePlayStopCallBackFunc")
        .Static<&AudioManager::GetSoundNumPlayWithCollider>("GetSoundNumPlayWithCollider")
        .Static<&AudioManager::SetGroundMaterialList>("SetGroundMaterialList")
        .Static<&AudioManager::SetWalkAnimationClipNameList>("SetWalkAnimationClipNameList");

    // Scripts get the component from a transform through the static `GetSelf`, then call its
    // methods on the result. The fields bound here are the same three that `Describe` declares to
    // the engine.
    registry.Class<SceneObjectAudio>("Quarlow.SceneObjectAudio")
        .Static<&SceneObjectAudio::GetSelf>("GetSelf")
        .Method<Select<void(int)>(&SceneObjectAudio::PlayNewAudio)>("PlayNewAudio")
        .Method<Select<void(Text, Text)>(&SceneObjectAudio::PlayNewAudio)>("PlayNewAudio")
        .Method<&SceneObjectAudio::PauseBGM>("PauseBGM")
        .Field<&SceneObjectAudio::audioId>("audioId")
        .Field<&SceneObjectAudio::playOnStart>("playOnStart")
        .Field<&SceneObjectAudio::playBackTime>("playBackTime");
}

} // namespace Quarlow
