/*
 * Binds script functions for buttons, input fields and scroll bars. Apart from GetFontSize and
 * SetGenerateOutOfBounds, each lambda forwards one read, write or call through a target for the
 * component. Plain fields are changed through Write with a member pointer, and methods are run
 * through Call. BindControlFunctions registers the three classes separately, and none relies on
 * another.
 */
#include "engine/toolkit/text/text.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/button.h"
#include "engine/toolkit/widgets/input_field.h"
#include "script/common/target.h"
#include "script/ui/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Button;
using Engine::InputField;
using Engine::ScrollBar;

void BindButton(Scripting::Registry& registry) {
    // Both functions touch just the interactable field; the component's enabled state is left
    // alone.
    registry.Class("Quarlow.Lua.UI.ButtonStaticFunctions")
        .Static("IsInteractable", [](Target<Button> button) { return button.Read(&Button::interactable); })
        .Static("SetInteractable",
                [](Target<Button> button, bool flag) { button.Write(&Button::interactable, flag); });
}

void BindInputField(Scripting::Registry& registry) {
    using Field = StrictTarget<InputField>;
    // The font size belongs to the field's text component, so GetFontSize tests the field before
    // following that pointer and gives 0 without one. PreferredSize is split into separate numbers
    // for the script. SetGenerateOutOfBounds does nothing, but its unnamed parameters must stay so
    // that calls passing a field and a bool still match.
    registry.Class("Quarlow.Lua.UI.InputFieldStaticFunctions")
        .Static("GetText", [](Field field) { return field.Read(&InputField::GetText); })
        .Static("SetText", [](Field field, std::string_view text) { field.Call(&InputField::SetText, text); })
        .Static("GetFontSize", [](Field field) { return field ? field->textComponent->FontSize() : 0; })
        .Static("GetPreferredSize",
                [](Field field) { return Numbers(field.Read(&InputField::PreferredSize)); })
        .Static("IsFocused", [](Field field) { return field.Read(&InputField::IsFocused); })
        .Static("MoveTextEnd", [](Field field, bool select) { field.Call(&InputField::MoveTextEnd, select); })
        .Static("ActivateInputField", [](Field field) { field.Call(&InputField::Activate); })
        .Static("SetLineType",
                [](Field field, Engine::InputLineType type) { field.Call(&InputField::SetLineType, type); })
        // Scripts call it, but it has nothing to switch.
        .Static("SetGenerateOutOfBounds", [](Field, bool) {})
        .Static("SetInteractable",
                [](Field field, bool flag) { field.Write(&InputField::interactable, flag); })
        .Static("GetCharacterLimit", [](Field field) { return field.Read(&InputField::CharacterLimit); })
        .Static("SetCharacterLimit",
                [](Field field, int limit) { field.Call(&InputField::SetCharacterLimit, limit); });
}

void BindScrollBar(Scripting::Registry& registry) {
    using Bar = StrictTarget<ScrollBar>;
    // The enum parameter of SetDirection leaves it to the binding to turn the script's argument
    // into that type. Value and size are passed on as given, without clamping here.
    registry.Class("Quarlow.Lua.UI.ScrollBarStaticFunctions")
        .Static("SetDirection",
                [](Bar bar, Engine::BarDirection way) { bar.Call(&ScrollBar::SetDirection, way); })
        .Static("GetValue", [](Bar bar) { return bar.Read(&ScrollBar::Value); })
        .Static("SetValue", [](Bar bar, float value) { bar.Call(&ScrollBar::SetValue, value); })
        .Static("SetSize", [](Bar bar, float size) { bar.Call(&ScrollBar::SetSize, size); });
}

} // namespace

void BindControlFunctions(Scripting::Registry& registry) {
    BindButton(registry);
    BindInputField(registry);
    BindScrollBar(registry);
}

} // namespace Quarlow::Lua
