/*
 * Exposes widget functions to Lua: the toggle's value listeners join the event helper's class, and
 * the UI-hiding tool gets a class of static functions.
 */
#include "ui/widgets/registration.h"

#include "lua/registry.h"
#include "ui/events/event_trigger_helper.h"
#include "ui/widgets/gm_ui_control.h"
#include "ui/widgets/mirv_toggle.h"

namespace Quarlow::UI {

void BindWidgets(Scripting::Registry& registry) {
    using G7::UI::GMUIControl;
    using UIWrap::MirvToggle;

    // Unlike the other events, this one never adds its component.
    using ValueChanged = Common::ListenerFrontEnd<&MirvToggle::valueChanged, &Common::GetOwner<MirvToggle>>;
    Common::BindListeners<ValueChanged>(registry.Class(EventTriggerHelper::kLuaName), "ValueChanged");

    // Scripts find these by string, so a rename in C++ must leave the quoted names alone.
    registry.Class("Quarlow.G7.UI.GMUIControl")
        .Static<&GMUIControl::HideUI>("HideUI")
        .Static<&GMUIControl::ShowUI>("ShowUI")
        .Static<&GMUIControl::Check>("Check")
        .Static<&GMUIControl::Destroy>("Destroy");
}

} // namespace Quarlow::UI
