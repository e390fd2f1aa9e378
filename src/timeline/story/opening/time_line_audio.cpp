/*
 * Carries out one background music command when its timeline clip starts. The cue sheet, cue and
 * volume come from the Lua table by `id`, and the text in `play` picks what is done with them.
 */
#include "timeline/story/opening/time_line_audio.h"

#include "assets/audio/audio_manager.h"
#include "engine/scene/declaration.h"

namespace Quarlow::G7::FirstScene {

Description<TimeLineAudio> TimeLineAudio::Describe() {
    return Engine::Declare<TimeLineAudio, BasicPlayableBehaviour>("Quarlow.G7.FirstScene.TimeLineAudio")
        .Field("id", &TimeLineAudio::id)
        .Field("play", &TimeLineAudio::play);
}

void TimeLineAudio::OnBehaviourPlay(Engine::Playable&, Engine::FrameData) {
    const auto [sheet, cue, volume] = AudioManager::GetCueFromLuaTable(id);
    if (play == "play") {
        AudioManager::PlayBGM(sheet, cue, volume);
    } else if (play == "stop") {
        // The volume is used for playing alone.
        AudioManager::StopBGM(sheet, cue);
    } else if (play == "pause" || play == "resume") {
        // One call serves both words: its last argument is true for "pause" and false for
        // "resume".
        AudioManager::PauseBGM(sheet, cue, play == "pause");
    }
}

} // namespace Quarlow::G7::FirstScene
