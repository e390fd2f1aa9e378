#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/media/sound_source.h"

#include <cstdint>
#include <string>

namespace Quarlow {

/// A sound source that is set to a cue, with one reference on the cue's sheet for as long as this lives.
class SourceInUse {
public:
    SourceInUse(Engine::SoundSource& source, std::string cueSheet, std::string cueName);
    SourceInUse(SourceInUse&& other) noexcept;
    ~SourceInUse();

    /// Scripts can destroy it.
    Ref<Engine::SoundSource> Source() const { return source_; }
    const std::string& CueSheet() const { return cueSheet_; }
    const std::string& CueName() const { return cueName_; }

    bool Holds(const std::string& cueSheet, const std::string& cueName) const {
        return cueSheet_ == cueSheet && cueName_ == cueName;
    }
    /// A destroyed source has played to its end.
    Engine::SoundStatus Status() const { return source_ ? source_->Status() : Engine::SoundStatus::PlayEnd; }

private:
    Ref<Engine::SoundSource> source_;
    std::string cueSheet_;
    std::string cueName_;
};

using SourcesInUse = OrderedMap<std::int64_t, SourceInUse, Base::OwnHash<std::int64_t>>;

/// Pauses or resumes the first source that holds the cue, if any.
void PauseFirst(const SourcesInUse& sources, const std::string& cueSheet, const std::string& cueName,
                bool paused);

} // namespace Quarlow
