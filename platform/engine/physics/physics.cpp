/*
 * Casts a ray by testing each running collider that passes the filter, and keeps the nearest hits
 * sorted in the caller's buffer.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Engine {
namespace {

// Ignore alone turns a trigger away; UseGlobal and Collide act alike.
bool Admits(const RaycastFilter& filter, const Collider& collider) {
    return filter.layers.Contains(collider.Owner().Layer()) &&
           !(collider.IsTrigger() && filter.triggers == TriggerRule::Ignore);
}

/// Adds a hit to the first `count` entries, which are in order; from a full buffer the farthest drops out.
void InsertByDistance(const RaycastHit& hit, std::span<RaycastHit> hits, std::size_t& count) {
    // With a full buffer holding distances 1 and 5, a hit at 3 lands second and pushes out the 5,
    // while one at 7 finds no place.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RaycastHit::distance);
    if (place != hits.end()) {
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = hit;
    }
}

} // namespace

int Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, const RaycastFilter& filter) {
    std::size_t count = 0;
    Collider::Running().ForEach([&](Collider& collider) {
        if (!Admits(filter, collider)) {
            return;
        }
        if (const std::optional<RaycastHit> hit = collider.Raycast(ray, filter.maxDistance)) {
            InsertByDistance(*hit, hits, count);
        }
    });
    return static_cast<int>(count);
}

} // namespace Engine
