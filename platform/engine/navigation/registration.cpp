/*
 * Hands the navigation components to the type registry and puts the per-frame navigation work into
 * the frame loop.
 */
#include "engine/navigation/registration.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_volumes.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

void RegisterNavigationTypes() {
    RegisterType<NavMeshSurface, NavMeshVolume, NavMeshModifierVolume, NavMeshObstacle, NavMeshLink,
                 NavMeshAgent>();
}

void AddNavigationSteps() {
    // Both steps go into the same phase, the refresh added first.
    FrameLoop::AddStep(FramePhase::Navigation, Navigation::Refresh);
    FrameLoop::AddStep(FramePhase::Navigation, NavMeshAgent::SteerAll);
}

} // namespace Engine
