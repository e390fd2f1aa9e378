/*
 * Keeps one shared object's sound sources and a map from a rising id to each source that the
 * manager added. A play looks the cue up, reuses a source or adds one, and starts it. `Update`
 * finds the sources that have ended, and `Release` takes each out of the map, tells the Lua
 * callback and destroys it. All of this lives in one `State`, without locks. `Init` has to set the
 * shared object before anything that plays or looks up by audio id.
 */
#include "assets/audio/audio_manager.h"

#include "assets/audio/source_in_use.h"
#include "base/immortal.h"
#include "base/keyed_hash.h"
#include "base/scope_exit.h"
#include "core/log/log.h"
#include "engine/media/cue_sheet.h"
#include "engine/media/sound_categories.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/engine_log.h"
#include "lua/convert_containers.h"
#include "lua/values.h"
#include "timeline/contacts/actor_collider_detect.h"

#include <algorithm>
#include <unordered_map>

namespace Quarlow {
namespace {

using Engine::CueSheets;
using Engine::SoundSource;
using Engine::SoundStatus;

constexpr std::string_view kTag = "AudioManager";

struct State {
    Ref<SceneObject> bgmObject;
    SourcesInUse bgms;
    // The id given out last. The first source gets 1, and no id is used twice, so an id kept in
    // `endedIds` can't come to mean a newer source.
    std::int64_t lastId = 0;
    /// Scratch for `Update`.
    std::vector<std::int64_t> endedIds;
    // Holds only sheets that `IncreaseCueSheet` loaded. A count is at least 1, because the entry
    // is erased when it reaches 0.
    std::unordered_map<std::string, std::int64_t, Base::KeyHash<std::string>, std::equal_to<>> cueSheetCount;
    /// For the next play that names a cue.
    bool replay = false;

    LuaTable audioTable;
    LuaTable volumes;
    LuaTable groundMaterialList;
    LuaTable walkAnimationClipNameList;
    AudioManager::CuePlayEndDelegate cuePlayEndFunc;
    AudioManager::CuePlayEndDelegate cuePlayStopFunc;
};

State& state = Immortal<State>();

// Converts the table anew on each call, so changes that scripts make to it show up. A table that
// was never set gives an empty container.
template <class Container>
Container Contents(const LuaTable& table) {
    return table ? LuaValue(table).As<Container>() : Container();
}

/// The first source on the shared object, the manager's or not, that holds the cue; in that status, if given.
Ref<SoundSource> FindOnSharedObject(const std::string& cueSheet, const std::string& cueName,
                                    std::optional<SoundStatus> status = {}) {
    for (const Ref<Component> component : state.bgmObject->Components()) {
        const auto source = component.As<SoundSource>();
        if (source && source->cueSheet == cueSheet && source->cueName == cueName &&
            (!status || source->Status() == status)) {
            return source;
        }
    }
    return nullptr;
}

// Searches the components of the shared object, not the map, so it can also return a source that
// the manager didn't add.
Ref<SoundSource> GetSourceFromAudioId(int audioId) {
    const AudioCue cue = AudioManager::GetCueFromLuaTable(audioId);
    return FindOnSharedObject(cue.cueSheet, cue.cueName);
}

// Adds the component and its map entry together. Without the entry, `Update` would never release
// the source, and `StopBGM` would not reach it.
SoundSource& AddSource(const std::string& cueSheet, const std::string& cueName) {
    auto& source = state.bgmObject->AddComponent<SoundSource>();
    state.bgms.Add(++state.lastId, SourceInUse(source, cueSheet, cueName));
    return source;
}

// A stopped source counts as ended too. That is how the sources stopped by `StopBGM()` get
// released in the next `Update`.
bool HasEnded(const SourceInUse& used) {
    return used.Status() == SoundStatus::PlayEnd || used.Status() == SoundStatus::Stop;
}

/// The source leaves the map before the callback runs, and keeps its sheet until that has returned or raised,
/// so a following cue finds the sheet loaded. The callback is a copy, since it may replace itself.
void Release(std::int64_t id, AudioManager::CuePlayEndDelegate callback) {
    // The id must be in the map, as the result is dereferenced unchecked. `used` is declared
    // before the scope guard, so the guard runs first and destroys the source while `used` still
    // exists.
    const SourceInUse used = *state.bgms.Take(id);
    // At once, or the look-up by audio id would find it ahead of a new source of the same cue.
    const ScopeExit destroy([&used] { DestroyImmediate(used.Source()); });
    if (callback) {
        callback(used.CueSheet(), used.CueName());
    }
}

// An entry whose source reference is empty is skipped.
void Stop(const SourceInUse& used) {
    if (used.Source()) {
        used.Source()->Stop();
    }
}

// Both `SetAisac` overloads end here, since the control is given either by name or by number. The
// value is set on one source only, the first that holds the cue, and an id without a source is
// logged.
void SetControl(int audioId, const SoundSource::AisacControl& control, float value) {
    if (const Ref<SoundSource> source = GetSourceFromAudioId(audioId)) {
        source->aisacControls[control] = value;
    } else {
        Log::LogErrorFormat(kTag, "audio id {0} is wrong, cannot set the AISAC control", audioId);
    }
}

} // namespace

void AudioManager::Init(Ref<SceneObject> bgm) {
    state.bgmObject = bgm;
}

void AudioManager::Update() {
    state.endedIds.clear();
    // The ids are collected first because a callback may add or remove sources, which must not
    // happen while the map is being walked. If a callback raises, the ids after it keep their
    // entries, and a later `Update` finds them again.
    for (const auto& [id, used] : state.bgms) {
        if (HasEnded(used)) {
            state.endedIds.push_back(id);
        }
    }
    for (const std::int64_t id : state.endedIds) {
        // An earlier callback may have released or restarted it.
        if (const SourceInUse* used = state.bgms.Find(id); used && HasEnded(*used)) {
            // The callback is read from the state for each id, so one that replaces itself takes
            // effect with the next ended source of the same pass.
            Release(id, state.cuePlayEndFunc);
        }
    }
}

void AudioManager::SetLuaAudioTable(LuaTable audioTable, LuaTable volumes) {
    state.audioTable = std::move(audioTable);
    state.volumes = std::move(volumes);
}

AudioCue AudioManager::GetCueFromLuaTable(int id) {
    AudioCue cue;
    // 0 means no sound, so it returns empty names without a log entry. The volume then stays at
    // the default of 1, as it does for an unknown id.
    if (id == 0) {
        return cue;
    }
    if (!state.audioTable) {
        Log::LogError(kTag, "audioTable load from lua is null");
        return cue;
    }
    const auto cues = state.audioTable.Get<std::optional<OrderedMap<std::string, std::string>>>(id);
    if (!cues) {
        Log::LogErrorFormat(kTag, "audioTable id {0} not found", id);
        return cue;
    }
    // Each pass overwrites the last. With `{["a:x"] = "one", ["b:y"] = "two"}` the result is sheet
    // "b:y" and cue "two".
    for (const auto& [cueSheet, cueName] : *cues) {
        cue.cueSheet = cueSheet;
        cue.cueName = cueName;
    }
    cue.volume = state.volumes ? state.volumes.Get<std::optional<float>>(id).value_or(0) : 0;
    return cue;
}

void AudioManager::PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume) {
    if (cueSheet.empty() || cueName.empty()) {
        return Engine::EngineLog::Error("AudioManager PlayBGM cueSheet or cueName is empty");
    }
    // Reads the flag and clears it in one step, so a replay request serves one play and doesn't
    // carry over to the next.
    const bool replay = std::exchange(state.replay, false);
    // Only a source that is playing now is matched. One that holds the cue but is paused or has
    // ended doesn't count, and the cue gets a new source.
    const Ref<SoundSource> playing = FindOnSharedObject(cueSheet, cueName, SoundStatus::Playing);
    if (playing && !replay) {
        return;
    }
    SoundSource& source = playing ? *playing : AddSource(cueSheet, cueName);
    source.use3dPositioning = false;
    source.volume = volume;
    source.Play();
}

void AudioManager::PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume,
                           bool isreplay) {
    // The request travels through the state to the overload with three parameters, which does the
    // work.
    state.replay = isreplay;
    PlayBGM(cueSheet, cueName, volume);
}

void AudioManager::PlayAudioId(int audioId, bool isreplay) {
    const AudioCue cue = GetCueFromLuaTable(audioId);
    PlayBGM(cue.cueSheet, cue.cueName, cue.volume, isreplay);
}

void AudioManager::PlayAudioWithSelector(const std::string& selectorTab, const std::string& selector,
                                         int audioId) {
    if (audioId == 0) {
        return;
    }
    const AudioCue cue = GetCueFromLuaTable(audioId);
    Ref<SoundSource> last;
    // Walks the manager's own entries without stopping at a match, so the last one wins, whatever
    // its status. A source that had ended but was not yet released is restarted under its old id,
    // which is why `Update` checks the status again before it releases.
    for (const auto& [id, used] : state.bgms) {
        if (used.Source() && used.Holds(cue.cueSheet, cue.cueName)) {
            last = used.Source();
        }
    }
    SoundSource& source = last ? *last : AddSource(cue.cueSheet, cue.cueName);
    // The label is set before `Play`, so that the start already sees it. Labels for other
    // selectors on a reused source stay as they were.
    source.selectorLabels[selectorTab] = selector;
    source.volume = cue.volume;
    source.Play();
}

// Only stops the sources. The entries stay until `Update`, so the end callback reports them, not
// the stop callback.
void AudioManager::StopBGM() {
    for (const auto& [id, used] : state.bgms) {
        Stop(used);
    }
}

void AudioManager::StopBGM(const std::string& cueSheet, const std::string& cueName) {
    for (const auto& [id, used] : state.bgms) {
        if (used.Holds(cueSheet, cueName)) {
            Stop(used);
            // Returns at once, since `Release` removes the entry that the loop stands on. Further
            // sources with the same cue go on playing.
            return Release(id, state.cuePlayStopFunc);
        }
    }
}

void AudioManager::PauseBGM(const std::string& cueSheet, const std::string& cueName, bool sw) {
    PauseFirst(state.bgms, cueSheet, cueName, sw);
}

bool AudioManager::IsAudioPlaying(int audioId) {
    const Ref<SoundSource> source = GetSourceFromAudioId(audioId);
    // The overload takes the cue name first, then the sheet. Both are strings, so swapping them
    // would compile and find nothing. It checks the manager's own entries, so a foreign source
    // alone doesn't count as playing.
    return source && IsAudioPlaying(source->cueName, source->cueSheet);
}

bool AudioManager::IsAudioPlaying(const std::string& cueName, const std::string& cueSheet) {
    for (const auto& [id, used] : state.bgms) {
        if (used.Holds(cueSheet, cueName) && used.Status() == SoundStatus::Playing) {
            return true;
        }
    }
    return false;
}

// A sheet may list a cue name more than once, and the longest counts: lengths of 1200 and 3400
// give 3400. The result stays -1 without a source, a loaded sheet or a cue of that name.
std::int64_t AudioManager::GetAudioMaxLastTime(int audioId) {
    const Ref<SoundSource> source = GetSourceFromAudioId(audioId);
    int longest = -1;
    if (const auto sheet = source ? CueSheets::Find(source->cueSheet) : nullptr) {
        for (const Engine::Cue& cue : sheet->cues) {
            if (cue.name == source->cueName) {
                longest = std::max(longest, cue.length);
            }
        }
    }
    return longest;
}

void AudioManager::SetAisac(int audioId, const std::string& controlName, float value) {
    SetControl(audioId, controlName, value);
}

void AudioManager::SetAisac(int audioId, int controlId, float value) {
    SetControl(audioId, controlId, value);
}

void AudioManager::SetCategoryVolume(int category, float value) {
    Engine::SoundCategories::SetVolume(category, value);
}

void AudioManager::PauseCategory(int categoryId, bool pause) {
    Engine::SoundCategories::SetPaused(categoryId, pause);
}

void AudioManager::SetCuePlayEndCallBackFunc(CuePlayEndDelegate callback) {
    state.cuePlayEndFunc = std::move(callback);
}

void AudioManager::SetCuePlayStopCallBackFunc(CuePlayEndDelegate callback) {
    state.cuePlayStopFunc = std::move(callback);
}

void AudioManager::SetGroundMaterialList(LuaTable labels) {
    state.groundMaterialList = std::move(labels);
}

OrderedMap<int, std::string> AudioManager::GetGroundMaterialList() {
    return Contents<OrderedMap<int, std::string>>(state.groundMaterialList);
}

void AudioManager::SetWalkAnimationClipNameList(LuaTable names) {
    state.walkAnimationClipNameList = std::move(names);
}

std::vector<std::string> AudioManager::GetWalkAnimationClipNameList() {
    return Contents<std::vector<std::string>>(state.walkAnimationClipNameList);
}

int AudioManager::GetSoundNumPlayWithCollider(const SceneObject& object) {
    const Ref<ActorColliderDetect> detector = object.GetComponentInChildren<ActorColliderDetect>();
    return detector ? detector->GetHandleCount() : 0;
}

// The first call loads the sheet and counts 1, the next counts 2. Two calls of `DecreaseCueSheet`
// then go to 1 and to 0, where the sheet is removed. A sheet that is loaded but has no count
// belongs to somebody else, and both methods leave it alone.
void AudioManager::IncreaseCueSheet(const std::string& cueSheet) {
    if (cueSheet.empty()) {
        Engine::EngineLog::Error("AudioManager IncreaseCueSheet cueSheet is empty");
    } else if (!CueSheets::Find(cueSheet)) {
        CueSheets::Add(cueSheet, cueSheet + ".acb", cueSheet + ".awb");
        ++state.cueSheetCount[cueSheet];
    } else if (const auto count = state.cueSheetCount.find(cueSheet); count != state.cueSheetCount.end()) {
        ++count->second;
    }
}

void AudioManager::DecreaseCueSheet(const std::string& cueSheet) {
    const auto count = state.cueSheetCount.find(cueSheet);
    if (count != state.cueSheetCount.end() && --count->second == 0) {
        CueSheets::Remove(cueSheet);
        state.cueSheetCount.erase(count);
    }
}

} // namespace Quarlow
