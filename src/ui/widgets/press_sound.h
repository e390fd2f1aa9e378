#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::UI::UIWrap {

inline constexpr int kDefaultPressAudioId = 232;

/// Restarts the cue if it still plays. Id 0 is silent.
void PlayPressSound(int audioId);

/// Gives any object a press sound.
class PointerDownPlayAudioWithId : public Component {
public:
    static Description<PointerDownPlayAudioWithId> Describe();

    int audioId = 0;

private:
    static constexpr int kNoHandler = -1;

    void OnStart() override;
    void OnDestroy() override;
    void PointerDownDelegate() const { PlayPressSound(audioId); }

    int handler_ = kNoHandler;
};

} // namespace Quarlow::UI::UIWrap
