/*
 * Collects what lies under a screen point from the enabled raycasters and sorts it front to back.
 * Components join and leave the roster as they are enabled and disabled; RaycastAll asks each for
 * hits, completes them and orders them by Rank.
 */
#include "engine/toolkit/input/raycaster.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/toolkit/canvas/canvas.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

Roster<Raycaster> raycasters;

/// The greater lies in front.
auto Rank(const RaycastResult& result) {
    // An overlay has no camera and ranks above any finite depth. Distance and index are negated
    // because less is better: distances 2 and 5 compare as -2 and -5. The index settles ties,
    // since the sort is not stable.
    return std::tuple(result.camera ? result.camera->depth : kInfinity, result.sortingLayer,
                      result.sortingOrder, result.depth, -result.distance, -result.index);
}

} // namespace

Description<Raycaster> Raycaster::Describe() {
    return Declare<Raycaster, Component>("Engine.Raycaster");
}

void Raycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    Canvas::FitRoots();
    raycasters.ForEach([&](Raycaster& raycaster) {
        const std::size_t first = results.size();
        raycaster.Raycast(screenPoint, results);
        // Starts at this raycaster's first hit, leaving those of earlier ones as they are.
        for (std::size_t i = first; i < results.size(); ++i) {
            results[i].raycaster = raycaster;
            results[i].camera = raycaster.EventCamera();
            results[i].index = static_cast<int>(i);
        }
    });
    std::ranges::sort(results, std::ranges::greater(), Rank);
}

void Raycaster::OnEnable() {
    raycasters.Add(*this);
}

void Raycaster::OnDisable() {
    raycasters.Remove(*this);
}

} // namespace Engine
