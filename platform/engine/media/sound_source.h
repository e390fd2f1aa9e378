#pragma once

#include "base/enum_names.h"
#include "engine/media/media_time.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

struct Cue;

enum class SoundStatus { Stop, Prep, Playing, PlayEnd, Error };

constexpr auto EnumNames(SoundStatus) {
    using enum SoundStatus;
    return Enumerators<Stop, Prep, Playing, PlayEnd, Error>();
}

/// Plays one cue at a time: in silence, but true in unscaled time. A cue plays on while the source is
/// disabled.
class SoundSource final : public Component {
public:
    /// An id or a name.
    using AisacControl = std::variant<int, std::string>;

    static Description<SoundSource> Describe();
    /// The frame step.
    static void AdvanceAll();

    /// Starts the cue that the fields name, from its beginning and unpaused. It prepares until the next step,
    /// unless the source is playing already. An unknown sheet or cue warns, and leaves the source stopped.
    void Play();
    /// Shows at once.
    void Stop();
    /// Holds the position. The status does not show it.
    void Pause(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    SoundStatus Status() const { return status_; }
    /// Since the cue began; it counts on through loops.
    MediaTime Position() const { return position_; }

    std::string cueSheet;
    std::string cueName;
    bool playOnStart = false;

    /// These are only stored.
    float volume = 1;
    bool use3dPositioning = true;
    /// By selector.
    std::map<std::string, std::string> selectorLabels;
    std::map<AisacControl, float> aisacControls;

private:
    void OnStart() override;

    void Advance();
    void End(SoundStatus status);

    /// Expires when its sheet is removed.
    std::weak_ptr<const Cue> cue_;
    MediaTime position_{};
    SoundStatus status_ = SoundStatus::Stop;
    bool paused_ = false;
    bool lacksStream_ = false;
};

} // namespace Engine
