/*
 * Plays cues on sources that belong to the component's own scene object. Each play takes an idle
 * source or adds one, and records it in `audioSource_`; `OnFrame` moves the ended ones back to
 * `idleSources_`. Unlike the audio manager, it doesn't look for a source that already plays the
 * cue, so one cue can sound several times at once.
 */
#include "assets/audio/scene_object_audio.h"

#include "assets/audio/audio_manager.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/transform.h"

namespace Quarlow {

using Engine::SoundSource;

Description<SceneObjectAudio> SceneObjectAudio::Describe() {
    return Engine::Declare<SceneObjectAudio, Component>("Quarlow.SceneObjectAudio")
        .Field("audioId", &SceneObjectAudio::audioId)
        .Field("playOnStart", &SceneObjectAudio::playOnStart)
        .Field("playBackTime", &SceneObjectAudio::playBackTime);
}

Ref<SceneObjectAudio> SceneObjectAudio::GetSelf(const Transform& transform) {
    return transform.Owner().GetComponent<SceneObjectAudio>();
}

void SceneObjectAudio::PlayNewAudio(int id) {
    if (id == 0) {
        return Engine::EngineLog::Warning("SceneObjectAudio PlayNewAudio audio id is 0");
    }
    const AudioCue cue = AudioManager::GetCueFromLuaTable(id);
    SoundSource& source = Use(cue.cueSheet, cue.cueName);
    source.volume = cue.volume;
    source.Play();
}

void SceneObjectAudio::PlayNewAudio(const std::string& cueSheet, const std::string& cueName) {
    Use(cueSheet, cueName).Play();
}

void SceneObjectAudio::PauseBGM(const std::string& cueSheet, const std::string& cueName, bool sw) {
    PauseFirst(audioSource_, cueSheet, cueName, sw);
}

// Takes the source that has been idle longest. If that reference is empty, it is dropped and a new
// component is added.
SoundSource& SceneObjectAudio::TakeSource() {
    Ref<SoundSource> oldest;
    if (!idleSources_.empty()) {
        oldest = idleSources_.front();
        idleSources_.pop_front();
    }
    return oldest ? *oldest : Owner().AddComponent<SoundSource>();
}

SoundSource& SceneObjectAudio::Use(const std::string& cueSheet, const std::string& cueName) {
    SoundSource& source = TakeSource();
    audioSource_.Add(nextKey_++, SourceInUse(source, cueSheet, cueName));
    return source;
}

void SceneObjectAudio::OnStart() {
    if (playOnStart) {
        // With `audioId` left at 0 this only logs a warning.
        PlayNewAudio(audioId);
    }
}

void SceneObjectAudio::OnFrame() {
    std::vector<std::int64_t> ended;
    for (const auto& [key, used] : audioSource_) {
        // Only `PlayEnd` counts here, not `Stop`. The keys are removed after the loop, so that the
        // map doesn't change while it is walked.
        if (used.Status() == Engine::SoundStatus::PlayEnd) {
            idleSources_.push_back(used.Source());
            ended.push_back(key);
        }
    }
    for (const std::int64_t key : ended) {
        audioSource_.Remove(key);
    }
}

void SceneObjectAudio::OnDestroy() {
    // Sources in use join the idle ones, so that one loop destroys both. The list is emptied
    // before the first `Destroy`.
    for (const auto& [key, used] : audioSource_) {
        idleSources_.push_back(used.Source());
    }
    audioSource_.Clear();
    for (const Ref<SoundSource> source : std::exchange(idleSources_, {})) {
        Destroy(source);
    }
}

} // namespace Quarlow
