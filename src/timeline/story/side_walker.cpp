/*
 * Moves a story character along x and keeps its animation in step. Derived classes call `Walk`
 * once a frame, which either moves by the joystick or lets `AimAt` plan a walk to a tap and
 * `FollowTap` carry it out. A planned walk is a start, a target and a duration, and `timer_` says
 * how far along it is.
 */
#include "timeline/story/side_walker.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/timeline/playable_director.h"
#include "engine/toolkit/input/input.h"

namespace Quarlow::G7 {

using Engine::Input;
using Engine::Screen;

void SetWorldX(Transform& transform, float x) {
    const Vector3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

void ShowDirection(Engine::Animator& animator, int direction) {
    animator.SetInteger("direction", direction);
}

Description<SideWalker> SideWalker::Describe() {
    return Engine::Declare<SideWalker, Component>("Quarlow.G7.SideWalker")
        .Field("speed", &SideWalker::speed)
        .Field("minXPos", &SideWalker::minXPos)
        .Field("maxXPos", &SideWalker::maxXPos)
        .Field("camera", &SideWalker::camera)
        .Field("playableDirector", &SideWalker::playableDirector)
        .Field("isRockerMode", &SideWalker::isRockerMode);
}

void SideWalker::OnWake() {
    // Without this, a walker that follows taps would be sent to x = 0 before the first tap.
    targetX_ = WorldX();
    animator_ = Owner().GetComponent<Engine::Animator>();
}

float SideWalker::WorldX() const {
    return GetTransform().Position().x;
}

Engine::Animator& SideWalker::GetAnimator() const {
    return *animator_;
}

void SideWalker::Walk() {
    if (isRockerMode) {
        GetTransform().Translate({speed * Time::DeltaTime() * static_cast<float>(dir), 0, 0});
        ShowDirection(*animator_, dir);
    } else {
        if (Input::PointerPressed()) {
            AimAt(Input::PointerPosition());
        }
        FollowTap();
    }
    // Advanced after the step, so the frame of a tap still shows the starting position.
    timer_ += Time::DeltaTime();
}

/// The camera may render at another size than the screen's.
void SideWalker::AimAt(Vector2 screenPoint) {
    const Vector2 pixels = ToVector2({camera->PixelWidth(), camera->PixelHeight()});
    const Vector2 screen = ToVector2(Screen::Size());
    // `ScreenToWorldPoint` takes the distance from the camera as z. Using the walker's own depth
    // gives the x under the tap in the plane it walks in.
    const float depth = GetTransform().Position().z - camera->GetTransform().Position().z;
    // On a screen 1920 wide with a camera 960 wide, a tap at x = 600 becomes 300.
    const Vector3 tap{screenPoint.x * pixels.x / screen.x, screenPoint.y * pixels.y / screen.y, depth};

    startX_ = WorldX();
    targetX_ = camera->ScreenToWorldPoint(tap).x;
    // From 2 to 8 at speed 3 takes 2 seconds. A tap on the spot gives 0 without dividing, which
    // would be 0 / 0 at speed 0.
    totalTime_ = targetX_ == startX_ ? 0 : std::fabs(targetX_ - startX_) / speed;
    timer_ = 0;
}

void SideWalker::FollowTap() {
    // A duration of 0 counts as arrived, so the division below is never by 0.
    const bool arrived = timer_ >= totalTime_;
    SetWorldX(GetTransform(),
              std::max(arrived ? targetX_ : Lerp(startX_, targetX_, timer_ / totalTime_), minXPos));
    const int heading = targetX_ > startX_ ? 1 : -1;
    ShowDirection(*animator_, arrived ? 0 : heading);
}

void SideWalker::StopMove() {
    targetX_ = WorldX();
    // Marks the walk as over, so the next `FollowTap` stays here and shows standing.
    timer_ = totalTime_;
    ShowDirection(*animator_, 0);
}

void SideWalker::DisableMove() {
    // Must come before disabling, or the animator would be left with the last walking direction.
    StopMove();
    SetEnabled(false);
}

} // namespace Quarlow::G7
