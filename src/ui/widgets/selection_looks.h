#pragma once

#include "base/enum_names.h"
#include "base/math/color.h"
#include "core/vocabulary.h"
#include "engine/graphics/sprite.h"

#include <string>

namespace Quarlow::UI::UIWrap {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// Which of the three records below shows a widget's state.
enum class Transition { None, ColorTint, SpriteSwap, Animation };

constexpr auto EnumNames(Transition) {
    using enum Transition;
    return Enumerators<None, ColorTint, SpriteSwap, Animation>();
}

struct SelectionColors {
    static Description<SelectionColors> Describe();

    /// With the multiplier applied, to alpha too.
    Color For(SelectionState state) const;
    bool operator==(const SelectionColors&) const = default;

    Color normalColor = Color::White();
    Color highlightedColor = ToColor(Color32{245, 245, 245});
    Color pressedColor = ToColor(Color32{200, 200, 200});
    Color disabledColor = ToColor(Color32{200, 200, 200, 128});
    float colorMultiplier = 1;
    /// Unscaled seconds.
    float fadeDuration = 0.1F;
};

/// The normal state, like any without a sprite, shows the image's own.
struct SelectionSprites {
    static Description<SelectionSprites> Describe();

    AssetRef<Engine::Sprite> For(SelectionState state) const;
    bool operator==(const SelectionSprites&) const = default;

    AssetRef<Engine::Sprite> highlightedSprite;
    AssetRef<Engine::Sprite> pressedSprite;
    AssetRef<Engine::Sprite> disabledSprite;
};

/// Names of animator triggers.
struct SelectionTriggers {
    static Description<SelectionTriggers> Describe();

    std::string For(SelectionState state) const;

    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
};

} // namespace Quarlow::UI::UIWrap
