/*
 * Keeps a widget's selection state and shows it as a tint, a swapped sprite or an animator
 * trigger. `EvaluateAndTransitionToSelectionState` works out a new state from the flags and shows
 * it, while changed properties and canvas groups only show the stored one again. Both ways meet in
 * `InternalEvaluateAndTransitionToSelectionState`, which passes the state through the virtual
 * `DoStateTransition` to `ApplyLook`.
 */
#include "ui/widgets/stateful_widget.h"

#include "engine/animation/animator.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/input/event_system.h"
#include "ui/widgets/set_property_utility.h"

namespace Quarlow::UI::UIWrap {

using enum SelectionState;

Description<StatefulWidget> StatefulWidget::Describe() {
    return Engine::Declare<StatefulWidget, Component>("Quarlow.UI.UIWrap.StatefulWidget")
        .Field("m_Transition", &StatefulWidget::transition_)
        .Alias("transition")
        .Field("m_Colors", &StatefulWidget::colors_)
        .Alias("colors")
        .Field("m_SpriteState", &StatefulWidget::spriteState_)
        .Alias("spriteState")
        .Field("m_AnimationTriggers", &StatefulWidget::animationTriggers_)
        .Alias("animationTriggers")
        .Field("m_Interactable", &StatefulWidget::interactable_)
        .Field("m_TargetGraphic", &StatefulWidget::targetGraphic_)
        .Alias("highlightGraphic")
        .Alias("m_HighlightGraphic");
}

template <class Value>
void StatefulWidget::Change(Value& field, Value value) {
    // An equal value stops here, so setting the same colours twice does not start another fade.
    if (SetPropertyUtility::SetStruct(field, std::move(value))) {
        OnSetProperty();
    }
}

void StatefulWidget::SetTransition(UIWrap::Transition transition) {
    Change(transition_, transition);
}

void StatefulWidget::SetColors(SelectionColors colors) {
    Change(colors_, colors);
}

void StatefulWidget::SetSpriteState(SelectionSprites sprites) {
    Change(spriteState_, std::move(sprites));
}

void StatefulWidget::SetAnimationTriggers(std::shared_ptr<SelectionTriggers> triggers) {
    // Compares the pointers, not the records. A new record with the same names counts as a change,
    // and names edited in place are first used when a state is next shown.
    Change(animationTriggers_, std::move(triggers));
}

void StatefulWidget::SetTargetGraphic(Ref<Engine::Graphic> graphic) {
    if (SetPropertyUtility::SetClass(targetGraphic_, graphic)) {
        OnSetProperty();
    }
}

void StatefulWidget::SetInteractable(bool interactable) {
    if (!SetPropertyUtility::SetStruct(interactable_, interactable)) {
        return;
    }
    const Engine::CallbackScope scope;
    const auto eventSystem = Engine::EventSystem::Current();
    if (!interactable && eventSystem && eventSystem->Selected() == OwnerRef()) {
        eventSystem->SetSelected(nullptr);
    }
    // Giving up the selection can run other code, which may have destroyed the widget.
    if (IsAlive()) {
        OnInteractableChanged();
        OnSetProperty();
    }
}

void StatefulWidget::OnWake() {
    if (!targetGraphic_) {
        targetGraphic_ = Owner().GetComponent<Engine::Graphic>();
    }
}

void StatefulWidget::OnEnable() {
    groupsAllowInteraction_ = Engine::CanvasGroup::AllowInteraction(Owner());
    // `InstantClearState` clears all three flags on disabling, so the widget comes back as normal
    // unless it has been selected since.
    currentSelectionState_ = hasSelection_ ? Highlighted : Normal;
    InternalEvaluateAndTransitionToSelectionState(true);
}

void StatefulWidget::OnCanvasGroupChanged() {
    // Does nothing when a group changes but the answer for this widget stays the same.
    Change(groupsAllowInteraction_, Engine::CanvasGroup::AllowInteraction(Owner()));
}

void StatefulWidget::DoStateTransition(SelectionState state, bool instant) {
    ApplyLook(state, colors_.For(state), instant ? 0 : colors_.fadeDuration);
}

void StatefulWidget::InstantClearState() {
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    // Calls `ApplyLook` directly, since `DoStateTransition` is meant for active objects and the
    // object may be inactive by now. The stored state is left as it is; `OnEnable` sets it again.
    ApplyLook(Normal, Color::White(), 0);
}

void StatefulWidget::UpdateSelectionState(bool highlighted) {
    // Needs both pointer flags. A press that has strayed off, with the pointer down but not
    // inside, falls through to `highlighted`.
    if (IsPressed()) {
        currentSelectionState_ = Pressed;
    } else {
        currentSelectionState_ = highlighted && IsActiveAndEnabled() ? Highlighted : Normal;
    }
}

void StatefulWidget::EvaluateAndTransitionToSelectionState(bool highlighted) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        UpdateSelectionState(highlighted);
        InternalEvaluateAndTransitionToSelectionState(false);
    }
}

void StatefulWidget::InternalEvaluateAndTransitionToSelectionState(bool instant) {
    if (Owner().ActiveInHierarchy()) {
        // `Disabled` replaces the state only in what is shown. A highlighted widget that is made
        // not interactable looks disabled, and looks highlighted again afterwards without a new
        // pointer event.
        DoStateTransition(IsActiveAndEnabled() && !IsInteractable() ? Disabled : currentSelectionState_,
                          instant);
    }
}

void StatefulWidget::ApplyLook(SelectionState state, Color tint, float fadeSeconds) {
    // If the chosen transition lacks its graphic, image or triggers, no branch runs and the look
    // stays.
    if (transition_ == UIWrap::Transition::ColorTint && targetGraphic_) {
        targetGraphic_->CrossFadeColor(tint, fadeSeconds);
    } else if (transition_ == UIWrap::Transition::SpriteSwap && Image()) {
        Image()->overrideSprite = spriteState_.For(state);
    } else if (transition_ == UIWrap::Transition::Animation && animationTriggers_) {
        TriggerAnimation(state);
    }
}

void StatefulWidget::TriggerAnimation(SelectionState state) {
    const auto animator = Owner().GetComponent<Engine::Animator>();
    const std::string trigger = animationTriggers_->For(state);
    if (!animator || !animator->IsActiveAndEnabled() || !animator->HasController() || trigger.empty()) {
        return;
    }
    // Clears a trigger that the animator has not used up yet, or it could still fire after the new
    // one. The loop also resets the wanted trigger, so that has to be set last.
    for (const SelectionState each : {Normal, Pressed, Highlighted, Disabled}) {
        if (const std::string name = animationTriggers_->For(each); !name.empty()) {
            animator->ResetTrigger(name);
        }
    }
    animator->SetTrigger(trigger);
}

} // namespace Quarlow::UI::UIWrap
