#include "ui/widgets/mirv_toggle_group.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/scene/declaration.h"
#include "ui/widgets/mirv_toggle.h"

#include <algorithm>

namespace Quarlow::UI::UIWrap {

Description<MirvToggleGroup> MirvToggleGroup::Describe() {
    return Engine::Declare<MirvToggleGroup, Component>("Quarlow.UI.UIWrap.MirvToggleGroup")
        .Field("m_AllowSwitchOff", &MirvToggleGroup::allowSwitchOff);
}

void MirvToggleGroup::RegisterToggle(Ref<MirvToggle> toggle) {
    if (!Lists(toggle)) {
        toggles_.push_back(toggle);
    }
}

void MirvToggleGroup::UnregisterToggle(Ref<MirvToggle> toggle) {
    std::erase(toggles_, toggle);
}

void MirvToggleGroup::NotifyToggleOn(Ref<MirvToggle> toggle) {
    ValidateToggleIsInGroup(toggle);
    const Engine::CallbackScope scope;
    SwitchOffAllBut(toggle);
}

void MirvToggleGroup::SetAllTogglesOff() {
    const Engine::CallbackScope scope;
    const ScopeExit restore(
        [this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
    SwitchOffAllBut(nullptr);
}

std::vector<Ref<MirvToggle>> MirvToggleGroup::ActiveToggles() const {
    std::vector<Ref<MirvToggle>> active = toggles_;
    std::erase_if(active, [](Ref<MirvToggle> toggle) { return !toggle || !toggle->IsOn(); });
    return active;
}

bool MirvToggleGroup::Lists(Ref<MirvToggle> toggle) const {
    return toggle && std::ranges::find(toggles_, toggle) != toggles_.end();
}

void MirvToggleGroup::ValidateToggleIsInGroup(Ref<MirvToggle> toggle) const {
    if (!Lists(toggle)) {
        throw ArgumentError(
            Format("Toggle {0} is not part of ToggleGroup {1}", toggle ? toggle->Name() : "", Name()));
    }
}

void MirvToggleGroup::SwitchOffAllBut(Ref<MirvToggle> kept) {
    const unsigned round = ++round_;
    for (const Ref<MirvToggle> toggle : std::vector(toggles_)) {
        if (round == round_ && toggle != kept && Lists(toggle)) {
            toggle->SetIsOn(false);
        }
    }
}

} // namespace Quarlow::UI::UIWrap
