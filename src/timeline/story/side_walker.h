#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Camera;
class PlayableDirector;
} // namespace Engine

namespace Quarlow::G7 {

/// Moves the object to that world x, and leaves y and z.
void SetWorldX(Transform& transform, float x);
/// Writes the animator's integer "direction": -1 is left, 0 standing and 1 right.
void ShowDirection(Engine::Animator& animator, int direction);

/// The player of a side-scrolling story scene, who walks along x by joystick or to where the screen is
/// tapped. The object needs an animator.
class SideWalker : public Component {
public:
    static Description<SideWalker> Describe();

    /// Ends a walk to a tap, and stands.
    void StopMove();
    void DisableMove();

    /// World units per second.
    float speed = 0;
    /// Only a walk to a tap stops at the first. The second is where the scene's walk ends.
    float minXPos = 0;
    float maxXPos = 0;
    /// The one through which taps are seen.
    Ref<Engine::Camera> camera;
    Ref<Engine::PlayableDirector> playableDirector;
    /// Whether it follows the joystick, and not the taps.
    bool isRockerMode = true;
    /// The joystick, which the scripts set: -1, 0 or 1.
    int dir = 0;

protected:
    void OnWake() override;

    /// One frame's step.
    void Walk();
    float WorldX() const;
    Engine::Animator& GetAnimator() const;

private:
    void AimAt(Vector2 screenPoint);
    void FollowTap();

    Ref<Engine::Animator> animator_;
    float startX_ = 0;
    float targetX_ = 0;
    /// Seconds since the last tap, and for the whole of its walk.
    float timer_ = 0;
    float totalTime_ = 0;
};

} // namespace Quarlow::G7
