#pragma once

#include "engine/figures/figure_render_controller.h"
#include "ui/manager/auto_sort.h"

#include <limits>

namespace Quarlow::UI::Live2D {

/// Sorts the first figure on or below its object.
class UILive2DAutoSort final : public IAutoSort {
public:
    static Description<UILive2DAutoSort> Describe();

    /// Finds the figure. Its authored order is taken only once, since sorting overwrites it.
    void Init();
    void ClearAllEvents() override {}

private:
    static constexpr int kUnset = std::numeric_limits<int>::min();

    void OnWake() override { Init(); }
    int Sort(int sortingLayerID, int sortingOrder) override;

    Ref<Engine::FigureRenderController> renderController_;
    /// The figure's distance above the canvas.
    int initSortOrder_ = kUnset;
};

} // namespace Quarlow::UI::Live2D
