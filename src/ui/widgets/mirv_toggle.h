#pragma once

#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"
#include "ui/widgets/mirv_selectable.h"
#include "ui/widgets/mirv_toggle_group.h"

namespace Quarlow::UI::UIWrap {

enum class ToggleTransition { None, Fade };

constexpr auto EnumNames(ToggleTransition) {
    return Enumerators<ToggleTransition::None, ToggleTransition::Fade>();
}

/// An on/off control that a click switches. Touches do not change its interaction state, and it has no target
/// graphic unless it is given one.
class MirvToggle : public MirvSelectable, public Engine::SubmitHandler {
public:
    static Description<MirvToggle> Describe();

    ~MirvToggle() override { valueChanged.Abandon(); }

    bool IsOn() const { return isOn_; }
    /// `Set`, after which the check mark's object is active exactly if the toggle is on.
    void SetIsOn(bool value);
    /// A group may keep it on; the event then reports that. The toggles that go off for it report first.
    void Set(bool value, bool sendCallback = true);

    Ref<MirvToggleGroup> Group() const { return group_; }
    /// A running toggle that is on switches the others of its new group off.
    void SetGroup(Ref<MirvToggleGroup> group);

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// The check mark.
    Ref<Engine::Graphic> graphic;
    /// Its listeners outlast the toggle, until they are removed through another one.
    Event::ValueChanged valueChanged;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { PlayEffect(true); }
    void OnDisable() override;
    void OnFieldsAnimated() override;
    void OnSubmit() override { InternalToggle(); }

private:
    void InternalToggle();
    void PlayEffect(bool instant);
    void JoinGroup();
    void LeaveGroup();

    Ref<MirvToggleGroup> group_;
    bool isOn_ = false;
    CachedWindow luaWindow_;
};

} // namespace Quarlow::UI::UIWrap
