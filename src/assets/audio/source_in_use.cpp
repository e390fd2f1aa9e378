/*
 * Ties a sound source and a cue to one counted use of the cue's sheet. The constructor raises the
 * sheet's count and the destructor lowers it, so the count follows the object even when it is
 * moved into a map.
 */
#include "assets/audio/source_in_use.h"

#include "assets/audio/audio_manager.h"

#include <utility>

namespace Quarlow {

SourceInUse::SourceInUse(Engine::SoundSource& source, std::string cueSheet, std::string cueName)
    : source_(source), cueSheet_(std::move(cueSheet)), cueName_(std::move(cueName)) {
    // Reads the member, because the parameter was moved from in the initialiser list.
    AudioManager::IncreaseCueSheet(cueSheet_);
    source.cueSheet = cueSheet_;
    source.cueName = cueName_;
}

/// Leaves the empty name behind, which is never counted.
SourceInUse::SourceInUse(SourceInUse&& other) noexcept
    : source_(other.source_), cueSheet_(std::exchange(other.cueSheet_, {})),
      cueName_(std::move(other.cueName_)) {}

SourceInUse::~SourceInUse() {
    AudioManager::DecreaseCueSheet(cueSheet_);
}

void PauseFirst(const SourcesInUse& sources, const std::string& cueSheet, const std::string& cueName,
                bool paused) {
    for (const auto& [id, used] : sources) {
        // A destroyed source is passed over, so a later live one with the same cue can still
        // match.
        if (used.Source() && used.Holds(cueSheet, cueName)) {
            return used.Source()->Pause(paused);
        }
    }
}

} // namespace Quarlow
