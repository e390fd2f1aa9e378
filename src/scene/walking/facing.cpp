/*
 * Keeps an actor's direction in its animator's two floats and reads it back from there, so the
 * animator is the only store. `TurnActor` writes the floats and reports the resulting direction to
 * the scripts; `SetFacing` writes them silently.
 */
#include "scene/walking/facing.h"

#include "app/lua/lua_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr Engine::AnimatorName kDirx("dirx");
constexpr Engine::AnimatorName kDiry("diry");
constexpr Engine::AnimatorName kRunning("running");

Engine::Animator& AnimatorOf(const SceneObject& actor) {
    return *actor.GetComponent<Engine::Animator>();
}

int SignOrZero(float value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

} // namespace

Vector2 Signs(Vector2 direction) {
    return ToVector2({SignOrZero(direction.x), SignOrZero(direction.y)});
}

Vector2 NormalizeDirection(Vector2 direction) {
    // The absolute angle runs from 0 to 180, so one test serves both up and down. (1, 0.2) lies at
    // about 11 degrees and becomes (1, 0); the length is not restored. A zero vector stays zero.
    const float degrees = std::fabs(std::atan2(direction.y, direction.x)) * kRadToDeg;
    if (degrees < 22.5F || degrees > 157.5F) {
        direction.y = 0;
    } else if (degrees > 67.5F && degrees < 112.5F) {
        direction.x = 0;
    }
    return direction;
}

void SetFacing(const SceneObject& actor, Vector2 facing) {
    Engine::Animator& animator = AnimatorOf(actor);
    animator.SetFloat(kDirx, facing.x);
    animator.SetFloat(kDiry, facing.y);
}

void SetRunningFlag(const SceneObject& actor, bool running) {
    AnimatorOf(actor).SetBool(kRunning, running);
}

Lua::DirectionState FacingDirection(const SceneObject& actor) {
    using enum Lua::DirectionState;
    static constexpr Lua::DirectionState kBySigns[3][3] = {
        {UpLeft, Up, UpRight},
        {Left, Up, Right},
        {DownLeft, Down, DownRight},
    };
    const Engine::Animator& animator = AnimatorOf(actor);
    // Rows go from up to down, columns from left to right: dirx -0.5 and diry 1.5 give row 0,
    // column 0, `UpLeft`.
    return kBySigns[1 - SignOrZero(animator.GetFloat(kDiry))][1 + SignOrZero(animator.GetFloat(kDirx))];
}

void TurnActor(const SceneObject& actor, Vector2 facing) {
    SetFacing(actor, facing);
    Lua::LuaManager::OnDirectionChange(FacingDirection(actor));
}

} // namespace Quarlow::G7::Scene
