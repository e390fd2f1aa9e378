#pragma once

#include "core/vocabulary.h"
#include "engine/figures/figure_look_controller.h"

namespace Quarlow::UI::Live2D {

/// Has a figure follow the pointer across the UI camera's view.
class LookAtMouseTarget final : public Engine::FigureLookTarget {
public:
    static Description<LookAtMouseTarget> Describe();

    Vector3 GetPosition() const override;
    bool IsActive() const override { return isTargetEnabled; }

    /// Otherwise the figure looks ahead unless the pointer is held.
    bool alwaysFollowMouse = false;
    bool isTargetEnabled = false;
};

} // namespace Quarlow::UI::Live2D
