/*
 * Fits the shared walking to a side view: it makes the two movers around one agent and adjusts
 * that agent to the scene. A turn first ends the walk, so `OnFrame` has no mover left to step.
 */
#include "scene/walking/landscape_walking.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "scene/walking/click_move.h"
#include "scene/walking/joystick_move.h"

namespace Quarlow::G7::Scene {

Description<LandscapeWalking> LandscapeWalking::Describe() {
    return Engine::Declare<LandscapeWalking, NavMeshWalking>("Quarlow.G7.Scene.LandscapeWalking");
}

bool LandscapeWalking::IsReachable(Vector3 target) {
    Engine::NavMeshPath path;
    Agent()->CalculatePath(target, path);
    return path.status == Engine::NavMeshPathStatus::Complete;
}

void LandscapeWalking::SetActorOrientation(Vector2 facing) {
    // First, so that a walk which the scripts order on hearing of the turn goes ahead.
    Halt();
    NavMeshWalking::SetActorOrientation(facing);
}

NavMeshWalking::Movers LandscapeWalking::MakeMovers() const {
    return {std::make_shared<LandscapeClickMove>(Agent()), std::make_shared<LandscapeJoystickMove>(Agent())};
}

void LandscapeWalking::AdjustAgent(Engine::NavMeshAgent& agent) const {
    agent.updatePosition = false;
    // An actor at y = 2 gets an offset of -2, while at height 0 the agent keeps the offset that it
    // has.
    if (const float height = GetTransform().Position().y; height != 0) {
        agent.baseOffset = -height;
    }
}

} // namespace Quarlow::G7::Scene
