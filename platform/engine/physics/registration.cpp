/*
 * Registers the physics component types and adds the simulation step to the frame loop.
 */
#include "engine/physics/registration.h"

#include "base/immortal.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Engine {

void RegisterPhysicsTypes() {
    RegisterType<Collider, BoxCollider, SphereCollider, Rigidbody>();
}

void AddPhysicsSteps() {
    // The step length is a constant, not the frame's own duration.
    FrameLoop::AddStep(FramePhase::Physics, [] { Immortal<Simulation>().Step(Time::kFixedDeltaTime); });
}

} // namespace Engine
