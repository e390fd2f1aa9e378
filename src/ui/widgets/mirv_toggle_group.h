#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <unordered_map>
#include <vector>

namespace Quarlow::UI::UIWrap {

class MirvToggle;

/// Keeps at most one of its toggles on. It lists those that are running, in the order of their arrival; their
/// listeners may change it at any time.
class MirvToggleGroup : public Component {
public:
    static Description<MirvToggleGroup> Describe();

    void RegisterToggle(Ref<MirvToggle> toggle);
    void UnregisterToggle(Ref<MirvToggle> toggle);

    /// Switches the others off. If a listener switches a third one on, that one wins. Raises `ArgumentError`
    /// for a toggle that is not listed.
    void NotifyToggleOn(Ref<MirvToggle> toggle);
    /// Whether or not the group allows that.
    void SetAllTogglesOff();

    bool AnyTogglesOn() const;
    std::vector<Ref<MirvToggle>> ActiveToggles() const;

    /// Whether the last toggle that is on may go off.
    bool allowSwitchOff = false;

private:
    bool Lists(Ref<MirvToggle> toggle) const;
    void ValidateToggleIsInGroup(Ref<MirvToggle> toggle) const;
    void SwitchOffAllBut(Ref<MirvToggle> kept);

    /// In the order of their arrival; null where one left.
    std::vector<Ref<MirvToggle>> toggles_;
    /// The place of each in `toggles_`.
    std::unordered_map<Ref<MirvToggle>, std::size_t> places_;
    /// Counts the calls of `SwitchOffAllBut`, so that one notices when a later one has done its work.
    unsigned round_ = 0;
};

} // namespace Quarlow::UI::UIWrap
