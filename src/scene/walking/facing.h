#pragma once

#include "app/lua/direction_state.h"
#include "core/vocabulary.h"

// An actor faces by its animator's floats "dirx" (right is positive) and "diry" (up on the map is). Their
// signs give the direction, and their magnitude picks the pose.

namespace Quarlow::G7::Scene {

inline constexpr float kStandingPose = 0.5F;
inline constexpr float kWalkingPose = 1;
/// Also the pose of every walk to a point.
inline constexpr float kRunningPose = 1.5F;

/// Each component becomes -1, 0 or 1.
Vector2 Signs(Vector2 direction);
/// Snaps to eight ways: a direction within 22.5 degrees of an axis loses its other component.
Vector2 NormalizeDirection(Vector2 direction);

/// These raise `NullReference` for an actor without an animator.
void SetFacing(const SceneObject& actor, Vector2 facing);
void SetRunningFlag(const SceneObject& actor, bool running);
/// Up for an actor that faces nowhere.
Lua::DirectionState FacingDirection(const SceneObject& actor);
/// Sets the facing and tells the scripts, which may do anything in return.
void TurnActor(const SceneObject& actor, Vector2 facing);

} // namespace Quarlow::G7::Scene
