/*
 * Finds the layers of a flat figure that a ray hits, by meeting its plane once and testing that
 * point against each layer.
 */
#include "engine/figures/figure_raycaster.h"

#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {

FigureRaycaster::FigureRaycaster(SceneObject& figure)
    : figure_(figure), drawables_(figure.GetComponentsInChildren<FigureDrawable>(Inactive::Include)) {
    std::erase_if(drawables_, [](Ref<FigureDrawable> drawable) { return !drawable->raycastable; });
    // Later layers in the tree lie in front, so the reversed list is front-most first.
    std::ranges::reverse(drawables_);
}

std::span<const FigureHit> FigureRaycaster::Raycast(const Ray& ray) {
    hits_.clear();
    if (!figure_) {
        return {};
    }
    const Transform& plane = figure_->GetTransform();
    const std::optional<float> distance = ray.DistanceToPlane(plane.Position(), plane.Forward());
    if (!distance) {
        return {};
    }
    const Vector3 point = ray.PointAt(*distance);
    for (const Ref<FigureDrawable> drawable : drawables_) {
        // Layers may have been destroyed or disabled since the list was made. A limit of zero
        // gives no hits.
        if (std::ssize(hits_) < maxHits && drawable && drawable->IsActiveAndEnabled() &&
            drawable->Covers(point)) {
            hits_.push_back({drawable, *distance, point});
        }
    }
    return hits_;
}

} // namespace Engine
