/*
 * Makes the walking components known to the engine in one call, which names each type once as a
 * template argument.
 */
#include "scene/walking/registration.h"

#include "scene/walking/custom_nav_mesh_builder.h"
#include "scene/walking/free_walking.h"
#include "scene/walking/landscape_walking.h"
#include "scene/walking/transform_moving.h"

namespace Quarlow {

void RegisterWalkingTypes() {
    using namespace G7::Scene;
    Engine::RegisterType<NavMeshWalking, FreeWalking, LandscapeWalking, CustomNavMeshBuilder,
                         TransformMoving>();
}

} // namespace Quarlow
