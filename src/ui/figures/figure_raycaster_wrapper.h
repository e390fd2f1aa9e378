#pragma once

#include "core/vocabulary.h"
#include "engine/figures/figure_raycaster.h"
#include "engine/toolkit/input/raycaster.h"

#include <optional>

namespace Quarlow::UI::Live2D {

/// Lets fingers land on the raycastable drawables of the figure on its object, at the figure's place in the
/// drawing order.
class FigureRaycasterWrapper final : public Engine::Raycaster {
public:
    static Description<FigureRaycasterWrapper> Describe();

    /// Looked up once, on first need.
    std::span<const Ref<Engine::FigureDrawable>> Drawables() { return Caster().Drawables(); }
    /// How many overlapping drawables one point can hit: 1 at first, and for 0 none.
    void SetRaycastHitsLength(int length) { Caster().maxHits = length; }

    void Raycast(Vector2 screenPoint, std::vector<Engine::RaycastResult>& results) override;
    Ref<Engine::Camera> EventCamera() const override;

private:
    Engine::FigureRaycaster& Caster();

    std::optional<Engine::FigureRaycaster> caster_;
};

} // namespace Quarlow::UI::Live2D
