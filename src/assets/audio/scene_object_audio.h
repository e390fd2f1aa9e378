#pragma once

#include "assets/audio/source_in_use.h"

#include <deque>

namespace Quarlow {

/// Plays sounds at its object, on sources of its own that it reuses once they have played to their end.
class SceneObjectAudio final : public Component {
public:
    static Description<SceneObjectAudio> Describe();

    /// The one on the transform's object, or null.
    static Ref<SceneObjectAudio> GetSelf(const Transform& transform);

    void PlayNewAudio(int id);
    /// A reused source keeps its volume.
    void PlayNewAudio(const std::string& cueSheet, const std::string& cueName);
    void PauseBGM(const std::string& cueSheet, const std::string& cueName, bool sw);

    const SourcesInUse& GetAudioSource() const { return audioSource_; }
    /// Oldest first.
    const std::deque<Ref<Engine::SoundSource>>& GetAudioSourceInNoUse() const { return idleSources_; }

    int audioId = 0;
    bool playOnStart = false;
    /// Only scripts read and write it.
    double playBackTime = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Engine::SoundSource& TakeSource();
    Engine::SoundSource& Use(const std::string& cueSheet, const std::string& cueName);

    SourcesInUse audioSource_;
    std::deque<Ref<Engine::SoundSource>> idleSources_;
    std::int64_t nextKey_ = 0;
};

} // namespace Quarlow
