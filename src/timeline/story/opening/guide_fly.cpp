/*
 * Keeps the guide near the player by comparing their x positions in each frame. The chosen
 * direction goes to the animator, whose clips set the velocity that the frame then applies. The
 * current direction is remembered, because the place to stop depends on which way the guide is
 * flying.
 */
#include "timeline/story/opening/guide_fly.h"

#include "engine/animation/animator.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "timeline/story/side_walker.h"

namespace Quarlow::G7::FirstScene {
namespace {

constexpr int kLeft = -1;
constexpr int kHover = 0;
constexpr int kRight = 1;

} // namespace

Description<FirstSceneGuideFly> FirstSceneGuideFly::Describe() {
    using Guide = FirstSceneGuideFly;
    return Engine::Declare<Guide, Component>("Quarlow.G7.FirstScene.FirstSceneGuideFly")
        .Field("playerTransfrom", &Guide::playerTransfrom)
        .Field("maxRightOffsetFromPlayer", &Guide::maxRightOffsetFromPlayer)
        .Field("maxLeftOffsetFromPlayer", &Guide::maxLeftOffsetFromPlayer)
        .Field("stopOffsetFromPlayer", &Guide::stopOffsetFromPlayer)
        .Field("velocity", &Guide::velocity)
        .Field("startDirection", &Guide::startDirection);
}

void FirstSceneGuideFly::OnFrame() {
    // With the default limits, an offset of 0.4 exceeds 0.3 and sends the guide left. At 0.2 it
    // matches no case and flies on, and at 0.15 it hovers. The gap between limit and stop keeps it
    // from switching back and forth at an edge.
    const float offset = GetTransform().Position().x - playerTransfrom->Position().x;
    if (offset < maxLeftOffsetFromPlayer) {
        Fly(kRight);
    } else if (offset > maxRightOffsetFromPlayer) {
        Fly(kLeft);
    } else if ((currentDirection_ == kLeft && offset <= stopOffsetFromPlayer) ||
               (currentDirection_ == kRight && offset >= stopOffsetFromPlayer)) {
        Fly(kHover);
    }
    GetTransform().Translate(velocity * Time::DeltaTime());
}

// Once this is 0, neither stop case can match until a limit is crossed again.
void FirstSceneGuideFly::Fly(int direction) {
    currentDirection_ = direction;
    ShowDirection(*Owner().GetComponent<Engine::Animator>(), direction);
}

} // namespace Quarlow::G7::FirstScene
