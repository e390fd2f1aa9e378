/*
 * Fits the shared walking to the ground plane: cells and screen points become world points, and
 * both movers drive the same agent.
 */
#include "scene/walking/free_walking.h"

#include "engine/scene/declaration.h"
#include "scene/walking/click_move.h"
#include "scene/walking/joystick_move.h"

namespace Quarlow::G7::Scene {

Description<FreeWalking> FreeWalking::Describe() {
    return Engine::Declare<FreeWalking, NavMeshWalking>("Quarlow.G7.Scene.FreeWalking");
}

Vector3 FreeWalking::CalculateWorldPos(Vector2 screen) {
    const auto [start, direction] = ScreenRay(screen);
    // Follows the ray down to height 0. From (2, 10, 0) along (0, -0.8, 0.6) it gives z = 10 / 0.8
    // * 0.6 = 7.5.
    return {start.x, 0, start.z + start.y / std::fabs(direction.y) * std::fabs(direction.z)};
}

void FreeWalking::MoveTo(Vector2Int cell) {
    MoveToWorldPos(CellToWorld(cell));
}

void FreeWalking::FlyTo(Vector2Int cell) {
    FlyToWorldPos(CellToWorld(cell));
}

bool FreeWalking::IsReachable(Vector3 target) {
    // Asking a walker overwrites the path it keeps, though not its queued corners; without one, a
    // local path takes the result.
    if (DungeonMove* walker = Walker()) {
        return walker->CalculatePath(target);
    }
    Engine::NavMeshPath path;
    return Agent()->CalculatePath(target, path);
}

bool FreeWalking::HasReachedDestination() const {
    // An actor without an agent counts as arrived.
    return !HasAgent() || Agent()->RemainingDistance() == 0;
}

NavMeshWalking::Movers FreeWalking::MakeMovers() const {
    return {std::make_shared<DungeonClickMove>(Agent()), std::make_shared<DungeonJoystickMove>(Agent())};
}

Vector2 FreeWalking::HeadingAtEdge(Vector3 offset) const {
    return NormalizeDirection(ToXz(offset));
}

} // namespace Quarlow::G7::Scene
