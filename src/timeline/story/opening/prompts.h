#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <optional>

// The two ways out of the opening scene. Each takes a press anywhere on the screen, and posts one
// notification to the scripts.

namespace Quarlow::G7::FirstScene {

/// Posts `Common.n_FirstSceneSkipped` after a press of 5 seconds, in the last 4 of which a bar fills.
class FirstScenePressToSkip final : public Component {
public:
    static Description<FirstScenePressToSkip> Describe();

private:
    void OnLateFrame() override;

    void Hold();
    void FillBar();

    /// Anchored at its lower left, and saved at its full size.
    Ref<SceneObject> progressBar_;
    /// Shown with the bar, and from then on.
    Ref<SceneObject> skipArea_;
    /// Read before the first fill changes it.
    std::optional<Vector2> fullSize_;
    /// Seconds.
    float longPressTime_ = 0;
    float skipTime_ = 0;
    bool pressing_ = false;
    bool finished_ = false;
};

/// Posts `Common.n_FirstSceneEnd` at the first press, and destroys its object.
class FirstSceneTapToStart final : public Component {
public:
    static Description<FirstSceneTapToStart> Describe();

private:
    void OnFrame() override;
};

} // namespace Quarlow::G7::FirstScene
