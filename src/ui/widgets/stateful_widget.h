#pragma once

#include "engine/animation/animation_listeners.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "ui/widgets/selection_looks.h"

#include <memory>

namespace Quarlow::UI::UIWrap {

/// What the button and the selectable share: a state that follows the pointer, and its look. The state stands
/// still while the widget is not interactable, and is shown again afterwards.
///
/// A setter that changes something shows the state afresh. A subclass calls the callbacks that it overrides.
class StatefulWidget : public Component,
                       public Engine::CanvasGroupListener,
                       public Engine::AnimatedFieldsListener {
public:
    static Description<StatefulWidget> Describe();

    UIWrap::Transition Transition() const { return transition_; }
    void SetTransition(UIWrap::Transition transition);
    const SelectionColors& Colors() const { return colors_; }
    void SetColors(SelectionColors colors);
    const SelectionSprites& SpriteState() const { return spriteState_; }
    void SetSpriteState(SelectionSprites sprites);
    /// Null sets no triggers.
    const std::shared_ptr<SelectionTriggers>& AnimationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(std::shared_ptr<SelectionTriggers> triggers);

    Ref<Engine::Graphic> TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Ref<Engine::Graphic> graphic);
    /// The target graphic, if it is an image. This setter shows nothing.
    Ref<Engine::UIImage> Image() const { return targetGraphic_.As<Engine::UIImage>(); }
    void SetImage(Ref<Engine::UIImage> image) { targetGraphic_ = image; }

    /// Its own flag. Turning that off gives up the event system's selection.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// The flag, and the canvas groups on and above it.
    virtual bool IsInteractable() const { return interactable_ && groupsAllowInteraction_; }

    bool IsPressed() const { return IsActiveAndEnabled() && isPointerInside_ && isPointerDown_; }
    /// Never `Disabled`, which is only shown.
    SelectionState CurrentSelectionState() const { return currentSelectionState_; }

protected:
    StatefulWidget() = default;

    /// Takes the object's graphic, unless there is a target.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { InstantClearState(); }
    void OnFieldsAnimated() override { OnSetProperty(); }

    /// After the flag has changed, and before that is shown.
    virtual void OnInteractableChanged() {}
    /// Only on an active object.
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();

    /// `highlighted` decides unless the widget is pressed.
    void UpdateSelectionState(bool highlighted);
    /// The same while it runs and is interactable, and shows the result.
    void EvaluateAndTransitionToSelectionState(bool highlighted);
    void OnSetProperty() { InternalEvaluateAndTransitionToSelectionState(false); }

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    void OnCanvasGroupChanged() override;

    template <class Value>
    void Change(Value& field, Value value);
    void InternalEvaluateAndTransitionToSelectionState(bool instant);
    void ApplyLook(SelectionState state, Color tint, float fadeSeconds);
    void TriggerAnimation(SelectionState state);

    UIWrap::Transition transition_ = UIWrap::Transition::ColorTint;
    SelectionColors colors_;
    SelectionSprites spriteState_;
    std::shared_ptr<SelectionTriggers> animationTriggers_ = std::make_shared<SelectionTriggers>();
    Ref<Engine::Graphic> targetGraphic_;
    bool interactable_ = true;
    bool groupsAllowInteraction_ = true;
    SelectionState currentSelectionState_ = SelectionState::Normal;
};

} // namespace Quarlow::UI::UIWrap
