#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::UI {

/// Enlarges the active particle systems on and below its object, once, by as much as the screen is wider than
/// 16:9.
class AdaptationParticlesToScreen : public Component {
public:
    static Description<AdaptationParticlesToScreen> Describe();

private:
    void OnStart() override;
};

} // namespace Quarlow::G7::UI
