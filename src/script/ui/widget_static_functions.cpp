/*
 * Binds script functions for buttons, toggles, group buttons, currency texts and two-value
 * progress bars. Each kind of widget has its own helper that registers a script class with its
 * functions, and BindWidgetFunctions runs the helpers in turn. The functions keep no state: they
 * read or call a member of the widget through its target. Templates cover what two widget types
 * share, so those types must offer members with the same names.
 */
#include "script/common/target.h"
#include "script/ui/registration.h"
#include "ui/widgets/currency_text.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/mirv_button.h"
#include "ui/widgets/mirv_toggle.h"
#include "ui/widgets/two_value_progress_bar.h"

namespace Quarlow::Lua {
namespace {

using namespace Quarlow::UI::UIWrap;

// Needs an Interactable member in the widget type. The type is named explicitly at the binding,
// here MirvButton or MirvToggle.
template <class Widget>
bool GetInteractable(Target<Widget> widget) {
    return widget.Read(&Widget::Interactable);
}

template <class Widget>
void SetInteractable(Target<Widget> widget, bool flag) {
    widget.Call(&Widget::SetInteractable, flag);
}

void BindButton(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.MirvButtonStaticFunctions")
        .Static<&GetInteractable<MirvButton>>("GetInteractable")
        .Static<&SetInteractable<MirvButton>>("SetInteractable");
}

// The two state functions take a StrictTarget, while the shared interactable pair takes a plain
// Target. The getter is bound as IsInteractable here, but as GetInteractable for the button, so
// the two script names are not interchangeable.
void BindToggle(Scripting::Registry& registry) {
    using Toggle = StrictTarget<MirvToggle>;
    registry.Class("Quarlow.Lua.UI.ToggleStaticFunctions")
        .Static("GetIsOnType", [](Toggle toggle) { return toggle.Read(&MirvToggle::IsOn); })
        .Static("SetIsOnType", [](Toggle toggle, bool on) { toggle.Call(&MirvToggle::SetIsOn, on); })
        .Static<&GetInteractable<MirvToggle>>("IsInteractable")
        .Static<&SetInteractable<MirvToggle>>("SetInteractable");
}

// The two sprite setters pass the bundle and sprite names on unchanged; nothing is loaded at this
// level.
void BindGroupButton(Scripting::Registry& registry) {
    using Tab = Target<GroupButton>;
    registry.Class("Quarlow.Lua.UI.GroupButtonStaticFunctions")
        .Static("IsSelected", [](Tab tab) { return tab.Read(&GroupButton::IsSelected); })
        .Static("SetSelected", [](Tab tab, bool flag) { tab.Call(&GroupButton::SetSelected, flag); })
        .Static("SetTextImgSelected",
                [](Tab tab, const std::string& bundle, const std::string& sprite) {
                    tab.Call(&GroupButton::SetTextImgSelected, bundle, sprite);
                })
        .Static("SetTextImgNormal", [](Tab tab, const std::string& bundle, const std::string& sprite) {
            tab.Call(&GroupButton::SetTextImgNormal, bundle, sprite);
        });
}

// Registers the same two functions for any type with SetText and showType. The script class name
// is a parameter because each instantiation has to register under its own.
template <class Currency>
void BindCurrency(Scripting::Registry& registry, std::string_view name) {
    using Amount = Target<Currency>;
    registry.Class(name)
        .Static("SetText",
                [](Amount amount, const std::string& text) { amount.Call(&Currency::SetText, text); })
        .Static("GetShowType", [](Amount amount) { return amount.Read(&Currency::showType); });
}

// The two values are read and set separately, and no order or range between them is enforced here.
void BindProgressBar(Scripting::Registry& registry) {
    using Bar = TwoValueProgressBar;
    registry.Class("Quarlow.Lua.UI.TwoValueProgressBarStaticFunctions")
        .Static("GetFirstValue", [](Target<Bar> bar) { return bar.Read(&Bar::GetFirstValue); })
        .Static("SetFirstValue", [](Target<Bar> bar, float value) { bar.Call(&Bar::SetFirstValue, value); })
        .Static("GetSecondValue", [](Target<Bar> bar) { return bar.Read(&Bar::GetSecondValue); })
        .Static("SetSecondValue",
                [](Target<Bar> bar, float value) { bar.Call(&Bar::SetSecondValue, value); });
}

} // namespace

void BindWidgetFunctions(Scripting::Registry& registry) {
    BindButton(registry);
    BindToggle(registry);
    BindGroupButton(registry);
    BindCurrency<CurrencyText>(registry, "Quarlow.Lua.UI.CurrencyTextStaticFunctions");
    BindCurrency<CurrencyRichText>(registry, "Quarlow.Lua.UI.CurrencyRichTextStaticFunctions");
    BindProgressBar(registry);
}

} // namespace Quarlow::Lua
