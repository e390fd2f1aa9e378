#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quarlow {

/// What an audio id stands for. The names are empty for 0 and for an unknown id.
struct AudioCue {
    std::string cueSheet;
    std::string cueName;
    float volume = 1;
};

/// Plays every sound that is not tied to a scene object, on one shared object. A cue sheet is named
/// "package:sheet", and is loaded for as long as a source uses it. Main thread only.
/// An unknown id is an error in the app log under "AudioManager", an empty cue or cue sheet one in the engine
/// log; what a callback raises goes to the caller.
class AudioManager {
public:
    /// It may play and stop cues. An error that it raises goes to the caller of `Update` or `StopBGM`.
    using CuePlayEndDelegate = std::function<void(const std::string& cueSheet, const std::string& cueName)>;

    /// Comes before the first play.
    static void Init(Ref<SceneObject> bgm);
    /// Once a frame: reports the sources that have ended or stopped to the end callback, and releases them.
    static void Update();

    /// `{[id] = {[cueSheet] = cueName}}` and `{[id] = volume}`. The tables are kept, not copied.
    static void SetLuaAudioTable(LuaTable audioTable, LuaTable volumes);
    /// An id without a volume has 0. Of several sheets, the one whose name sorts last counts.
    static AudioCue GetCueFromLuaTable(int id);

    /// A cue that is playing already is left alone, unless it is to replay.
    static void PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume);
    static void PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume, bool isreplay);
    /// The same for the cue of an id, at its volume. Id 0 has no cue, which is an error in the engine log.
    static void PlayAudioId(int audioId, bool isreplay);
    /// Starts over on the last source that holds the cue, if there is one.
    static void PlayAudioWithSelector(const std::string& selectorTab, const std::string& selector,
                                      int audioId);
    /// Stops every source; the next `Update` reports them as ended.
    static void StopBGM();
    /// Stops the first source that holds the cue, reports it to the stop callback and releases it.
    static void StopBGM(const std::string& cueSheet, const std::string& cueName);
    static void PauseBGM(const std::string& cueSheet, const std::string& cueName, bool sw);

    static bool IsAudioPlaying(int audioId);
    /// Scripts pass the cue first here.
    static bool IsAudioPlaying(const std::string& cueName, const std::string& cueSheet);
    /// The cue's length in milliseconds; -1 unless a source holds it.
    static std::int64_t GetAudioMaxLastTime(int audioId);

    static void SetAisac(int audioId, const std::string& controlName, float value);
    static void SetAisac(int audioId, int controlId, float value);
    static void SetCategoryVolume(int category, float value);
    static void PauseCategory(int categoryId, bool pause);

    static void SetCuePlayEndCallBackFunc(CuePlayEndDelegate callback);
    static void SetCuePlayStopCallBackFunc(CuePlayEndDelegate callback);

    /// The footstep tables are kept too; a getter gives what its table holds now. First, the selector label
    /// of each kind of ground, in the order of the kinds.
    static void SetGroundMaterialList(LuaTable labels);
    static OrderedMap<int, std::string> GetGroundMaterialList();
    /// The clips whose animation events are footsteps.
    static void SetWalkAnimationClipNameList(LuaTable names);
    static std::vector<std::string> GetWalkAnimationClipNameList();
    /// On how many kinds of ground the first footstep detector on or below the object stands; 0 without one.
    static int GetSoundNumPlayWithCollider(const SceneObject& object);

    /// A sheet that somebody else loaded is neither counted nor ever removed.
    static void IncreaseCueSheet(const std::string& cueSheet);
    static void DecreaseCueSheet(const std::string& cueSheet);
};

} // namespace Quarlow
