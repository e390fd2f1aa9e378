#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Destroys its object once every active particle system in it has stopped and every active sound has ended
/// or failed. An object with an animator of its own also waits for a clip event with the text "destroy".
class EffectAutoDestroy : public Component {
public:
    static Description<EffectAutoDestroy> Describe();

private:
    void OnWake() override;
    void OnFrame() override;

    bool animationEnd_ = true;
};

} // namespace Quarlow
