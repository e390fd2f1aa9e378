#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::FirstScene {

/// The guide that flies beside the player. It only chooses the direction; its animator's clips drive
/// `velocity`.
class FirstSceneGuideFly final : public Component {
public:
    static Description<FirstSceneGuideFly> Describe();

    /// Scenes name it by this spelling.
    Ref<Transform> playerTransfrom;
    /// Its world x less the player's: outside the first two it flies back, as far as the third.
    float maxLeftOffsetFromPlayer = 0;
    float maxRightOffsetFromPlayer = 0.3F;
    float stopOffsetFromPlayer = 0.15F;
    /// Along its own axes, in world units per second.
    Vector3 velocity;
    /// -1 is left, 0 hovering and 1 right.
    int startDirection = 0;

private:
    void OnWake() override { currentDirection_ = startDirection; }
    void OnFrame() override;

    void Fly(int direction);

    int currentDirection_ = 0;
};

} // namespace Quarlow::G7::FirstScene
