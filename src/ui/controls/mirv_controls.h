#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/sprite.h"

namespace Quarlow::UI::MirvControls {

/// Builds the default object tree of each of the client's UI elements. Each is a new root of 160 by 30 units,
/// named after its window type.
class MirvControls {
public:
    /// The default look. So far the button and the toggle use `standard` and `checkmark`.
    struct Resources {
        Ref<Engine::Sprite> standard;
        Ref<Engine::Sprite> background;
        Ref<Engine::Sprite> inputField;
        Ref<Engine::Sprite> knob;
        Ref<Engine::Sprite> checkmark;
        Ref<Engine::Sprite> dropdown;
        Ref<Engine::Sprite> mask;
    };

    static SceneObject& CreateMirvButton(const Resources& resources);
    /// It is on.
    static SceneObject& CreateMirvToggle(const Resources& resources);
    static SceneObject& CreateEffect(const Resources& resources);
    static SceneObject& CreateLive2D(const Resources& resources);
    static SceneObject& CreateModel(const Resources& resources);
    static SceneObject& CreateMesh(const Resources& resources);
    static SceneObject& CreateCurrencyText(const Resources& resources);
    static SceneObject& CreateCurrencyRichText(const Resources& resources);
};

} // namespace Quarlow::UI::MirvControls
