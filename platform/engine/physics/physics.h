#pragma once

#include "base/enum_names.h"
#include "base/math/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/layers.h"

#include <span>

namespace Engine {

/// Whether a ray hits triggers. By the global rule it does.
enum class TriggerRule { UseGlobal, Ignore, Collide };

constexpr auto EnumNames(TriggerRule) {
    using enum TriggerRule;
    return Enumerators<UseGlobal, Ignore, Collide>();
}

struct RaycastFilter {
    float maxDistance = kInfinity;
    /// By default, all but "Ignore Raycast".
    LayerMask layers = ~LayerMask::Of(2);
    TriggerRule triggers = TriggerRule::UseGlobal;
};

/// Casts see every running collider where it is now, and allocate nothing. A ray does not hit a collider
/// that it starts in.
class Physics {
public:
    /// World units per second squared.
    static constexpr Vector3 kGravity{0, -9.81F, 0};

    /// Writes as many of the nearest hits as fit, nearest first, and returns their number. The other
    /// entries keep what they held.
    static int Raycast(const Ray& ray, std::span<RaycastHit> hits, const RaycastFilter& filter = {});
};

} // namespace Engine
