/*
 * Turns a selection state into the colour, sprite or trigger name that shows it. The three records
 * share `Pick`, which takes the values in the order normal, highlighted, pressed, disabled;
 * swapping two arguments would compile and show the wrong look.
 */
#include "ui/widgets/selection_looks.h"

#include "engine/scene/declaration.h"

namespace Quarlow::UI::UIWrap {
namespace {

/// A value that is no state gives a default one.
template <class Value>
Value Pick(SelectionState state, const Value& normal, const Value& highlighted, const Value& pressed,
           const Value& disabled) {
    // Without a `default` branch, a compiler that warns about unhandled enumerators can point here
    // when a state is added.
    switch (state) {
    case SelectionState::Normal:
        return normal;
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return pressed;
    case SelectionState::Disabled:
        return disabled;
    }
    return {};
}

} // namespace

Description<SelectionColors> SelectionColors::Describe() {
    return Engine::DeclareRecord<SelectionColors>()
        .Field("normalColor", &SelectionColors::normalColor)
        .Field("highlightedColor", &SelectionColors::highlightedColor)
        .Field("pressedColor", &SelectionColors::pressedColor)
        .Field("disabledColor", &SelectionColors::disabledColor)
        .Field("colorMultiplier", &SelectionColors::colorMultiplier)
        .Field("fadeDuration", &SelectionColors::fadeDuration);
}

Color SelectionColors::For(SelectionState state) const {
    // The multiplier applies after the choice, the same for each state: 0.5 halves every channel
    // of the white normal colour.
    return Pick(state, normalColor, highlightedColor, pressedColor, disabledColor) * colorMultiplier;
}

Description<SelectionSprites> SelectionSprites::Describe() {
    return Engine::DeclareRecord<SelectionSprites>()
        .Field("highlightedSprite", &SelectionSprites::highlightedSprite)
        .Field("pressedSprite", &SelectionSprites::pressedSprite)
        .Field("disabledSprite", &SelectionSprites::disabledSprite);
}

AssetRef<Engine::Sprite> SelectionSprites::For(SelectionState state) const {
    // The braces stand for a null normal sprite and take no part in deducing `Value`, which comes
    // from the other three. `StatefulWidget` stores the result as the image's override, so null
    // there lets the image's own sprite show.
    return Pick(state, {}, highlightedSprite, pressedSprite, disabledSprite);
}

Description<SelectionTriggers> SelectionTriggers::Describe() {
    return Engine::DeclareRecord<SelectionTriggers>()
        .Field("normalTrigger", &SelectionTriggers::normalTrigger)
        .Field("highlightedTrigger", &SelectionTriggers::highlightedTrigger)
        .Field("pressedTrigger", &SelectionTriggers::pressedTrigger)
        .Field("disabledTrigger", &SelectionTriggers::disabledTrigger);
}

std::string SelectionTriggers::For(SelectionState state) const {
    // The name may be empty; `StatefulWidget::TriggerAnimation` then leaves the animator alone.
    return Pick(state, normalTrigger, highlightedTrigger, pressedTrigger, disabledTrigger);
}

} // namespace Quarlow::UI::UIWrap
