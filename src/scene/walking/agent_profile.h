#pragma once

#include "engine/navigation/nav_mesh_agent.h"

namespace Quarlow::G7::Scene {

/// The game's characters are flat: they never turn their object, and start and halt at once.
inline void ApplyAgentProfile(Engine::NavMeshAgent& agent, float speed) {
    agent.speed = speed;
    agent.acceleration = 999;
    agent.stoppingDistance = 0;
    agent.autoBraking = false;
    agent.updateRotation = false;
}

} // namespace Quarlow::G7::Scene
