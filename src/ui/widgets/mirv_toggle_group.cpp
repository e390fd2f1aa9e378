/*
 * Lists toggles and, when one goes on, switches the others off through their `SetIsOn`. A vector
 * holds the order and a map the place of each, so that one can leave without a search. Listeners
 * may register, remove or switch toggles during the loop, which therefore runs over a copy and
 * checks each toggle again before touching it.
 */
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
    // The place is the size with gaps counted, which is the index that `push_back` fills. A toggle
    // already listed keeps its place.
    if (toggle && places_.try_emplace(toggle, toggles_.size()).second) {
        toggles_.push_back(toggle);
    }
}

/// Leaves a gap, and closes the gaps once they are as many as the toggles.
void MirvToggleGroup::UnregisterToggle(Ref<MirvToggle> toggle) {
    if (const auto found = places_.find(toggle); found != places_.end()) {
        toggles_[found->second] = nullptr;
        places_.erase(found);
    }
    // Of 4 toggles, two may leave with the gaps kept, as 4 is not more than 2 * 2. When the third
    // leaves, 4 exceeds 2, the list shrinks to 1 and the place is written anew.
    if (toggles_.size() > 2 * places_.size()) {
        std::erase(toggles_, Ref<MirvToggle>());
        for (std::size_t i = 0; i < toggles_.size(); ++i) {
            places_[toggles_[i]] = i;
        }
    }
}

void MirvToggleGroup::NotifyToggleOn(Ref<MirvToggle> toggle) {
    ValidateToggleIsInGroup(toggle);
    const Engine::CallbackScope scope;
    SwitchOffAllBut(toggle);
}

void MirvToggleGroup::SetAllTogglesOff() {
    const Engine::CallbackScope scope;
    // A toggle going off asks for this flag in `Set`; were it false, the last one would switch
    // itself on again.
    const ScopeExit restore(
        [this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
    SwitchOffAllBut(nullptr);
}

std::vector<Ref<MirvToggle>> MirvToggleGroup::ActiveToggles() const {
    std::vector<Ref<MirvToggle>> active;
    for (const Ref<MirvToggle> toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            active.push_back(toggle);
        }
    }
    return active;
}

bool MirvToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(toggles_, [](Ref<MirvToggle> toggle) { return toggle && toggle->IsOn(); });
}

bool MirvToggleGroup::Lists(Ref<MirvToggle> toggle) const {
    return toggle && places_.contains(toggle);
}

void MirvToggleGroup::ValidateToggleIsInGroup(Ref<MirvToggle> toggle) const {
    if (!Lists(toggle)) {
        throw ArgumentError(
            Format("Toggle {0} is not part of ToggleGroup {1}", toggle ? toggle->Name() : "", Name()));
    }
}

void MirvToggleGroup::SwitchOffAllBut(Ref<MirvToggle> kept) {
    // If a listener switches C on while the others go off for A, the nested call starts a new
    // round that keeps C and switches A off. The outer round then no longer matches and leaves the
    // rest alone.
    const unsigned round = ++round_;
    for (const Ref<MirvToggle> toggle : std::vector(toggles_)) {
        // One that is off already would not change.
        if (round == round_ && toggle != kept && toggle && toggle->IsOn() && Lists(toggle)) {
            toggle->SetIsOn(false);
        }
    }
}

} // namespace Quarlow::UI::UIWrap
