/*
 * Keeps an on/off state, shows it by fading a check mark and reports it in an event along with the
 * window's Lua table. A click or a submit goes through `InternalToggle` to `SetIsOn` and on to
 * `Set`, where the group has its say before the effect and the event. The toggle joins its group
 * when enabled and leaves it when disabled.
 */
#include "ui/widgets/mirv_toggle.h"

#include "engine/scene/declaration.h"
#include "ui/widgets/widget_listener.h"

namespace Quarlow::UI::UIWrap {
namespace {

constexpr float kFadeSeconds = 0.1F;

} // namespace

Description<MirvToggle> MirvToggle::Describe() {
    return Engine::Declare<MirvToggle, MirvSelectable>("Quarlow.UI.UIWrap.MirvToggle")
        .Field("toggleTransition", &MirvToggle::toggleTransition)
        .Field("graphic", &MirvToggle::graphic)
        .Field("m_Group", &MirvToggle::group_)
        .Field("m_IsOn", &MirvToggle::isOn_);
}

void MirvToggle::SetIsOn(bool value) {
    const Engine::CallbackScope scope;
    Set(value);
    if (graphic) {
        graphic->Owner().SetActive(isOn_);
    }
}

void MirvToggle::Set(bool value, bool sendCallback) {
    // Stored before the group is asked, so that `AnyTogglesOn` already counts this toggle as off.
    if (std::exchange(isOn_, value) == value) {
        return;
    }
    const Engine::CallbackScope scope;
    // True when the toggle goes on, and when it was the last one on in a group that forbids
    // switching off; it then goes back on.
    if (group_ && IsActiveAndEnabled() && (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff))) {
        isOn_ = true;
        group_->NotifyToggleOn(this);
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) {
        valueChanged.FireEvent(isOn_, luaWindow_.Table());
    }
}

void MirvToggle::SetGroup(Ref<MirvToggleGroup> group) {
    const Engine::CallbackScope scope;
    // Must come before the exchange, since `LeaveGroup` works on `group_`.
    LeaveGroup();
    const bool changed = std::exchange(group_, group) != group;
    JoinGroup();
    if (group && changed && isOn_ && IsActiveAndEnabled()) {
        group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

void MirvToggle::OnWake() {
    luaWindow_.Fetch(Owner());
    Listen<EventTriggerHelper::PointerClick>(*this, &MirvToggle::InternalToggle);
}

void MirvToggle::OnEnable() {
    MirvSelectable::OnEnable();
    JoinGroup();
    PlayEffect(true);
}

void MirvToggle::OnDisable() {
    LeaveGroup();
    MirvSelectable::OnDisable();
}

void MirvToggle::OnFieldsAnimated() {
    // An animated state disagrees with the check mark. It is set once more, for the effect and the event.
    if (graphic) {
        const bool shownOn = !Approximately(graphic->Tint().a, 0);
        // The flag first takes the opposite value, or `Set` would return early. With alpha 0 and
        // the toggle on, it becomes false here and `Set(true)` then counts as a change.
        if (std::exchange(isOn_, shownOn) != shownOn) {
            Set(!shownOn);
        }
    }
    // A listener called by `Set` may have destroyed the toggle.
    if (IsAlive()) {
        MirvSelectable::OnFieldsAnimated();
    }
}

void MirvToggle::InternalToggle() {
    const bool heldOn = isOn_ && group_ && !group_->allowSwitchOff;
    if (IsActiveAndEnabled() && IsInteractable() && !heldOn) {
        SetIsOn(!isOn_);
    }
}

void MirvToggle::PlayEffect(bool instant) {
    if (graphic) {
        graphic->CrossFadeAlpha(isOn_ ? 1 : 0, instant ? 0 : kFadeSeconds);
    }
}

void MirvToggle::JoinGroup() {
    if (group_ && IsActiveAndEnabled()) {
        group_->RegisterToggle(this);
    }
}

void MirvToggle::LeaveGroup() {
    if (group_) {
        group_->UnregisterToggle(this);
    }
}

} // namespace Quarlow::UI::UIWrap
