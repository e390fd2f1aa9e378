#pragma once

#include "base/math/ray.h"
#include "engine/figures/figure_drawable.h"

#include <span>
#include <vector>

namespace Engine {

struct FigureHit {
    Ref<FigureDrawable> drawable;
    /// The same for all hits of one ray, since a figure is flat.
    float distance = 0;
    Vector3 worldPosition;
};

/// Casts rays at the drawables that were raycastable when it was made, on and below a figure's root.
class FigureRaycaster {
public:
    explicit FigureRaycaster(SceneObject& figure);

    /// Front-most first; inactive ones too.
    std::span<const Ref<FigureDrawable>> Drawables() const { return drawables_; }

    /// At most `maxHits`, front-most first. The view lasts until the next call, which reuses its memory.
    std::span<const FigureHit> Raycast(const Ray& ray);

    int maxHits = 1;

private:
    Ref<SceneObject> figure_;
    std::vector<Ref<FigureDrawable>> drawables_;
    std::vector<FigureHit> hits_;
};

} // namespace Engine
