#pragma once

#include "core/vocabulary.h"

// What patrolling and chasing guards have in common.

namespace Quarlow::G7::Scene {

/// Gives the object a spherical trigger, and a kinematic body that keeps its contacts from the parent.
void AddTriggerSphere(SceneObject& object, float radius);

/// Points the guard's animator, if it has one, along the velocity; nowhere for zero.
void FaceAlong(const SceneObject& guard, Vector3 velocity);

} // namespace Quarlow::G7::Scene
