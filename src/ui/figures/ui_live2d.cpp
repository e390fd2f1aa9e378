/*
 * Drives one figure whose model arrives some time after the component exists. Setters store
 * opacity, tint and animation name, and `OnPlaced` applies them to the model once it is there.
 * Subscriptions wait in `listeners_`; `StartBinding` is tried whenever one is added, the model is
 * placed or the component is enabled, and the binding itself happens a frame later in a routine.
 * Clicks by ray use a raycaster of their own.
 */
#include "ui/figures/ui_live2d.h"

#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "timeline/animation/animation_helper.h"
#include "ui/figures/figure_raycaster_wrapper.h"
#include "ui/figures/look_at_mouse_target.h"
#include "ui/figures/ui_live2d_auto_sort.h"

namespace Quarlow::UI::Live2D {

Description<UILive2D> UILive2D::Describe() {
    return Engine::Declare<UILive2D, LeasedContent>("Quarlow.UI.Live2D.UILive2D").OnePerObject();
}

float UILive2D::GetOpacity() const {
    // With a controller its live value is given, so a change made there directly is seen as well.
    return renderController_ ? renderController_->opacity : opacity_;
}

void UILive2D::SetOpacity(float opacity) {
    opacity_ = opacity;
    if (renderController_) {
        renderController_->opacity = opacity;
    }
}

Color UILive2D::GetColorTint() const {
    return renderController_ ? renderController_->tint : color_.value_or(Color::Clear());
}

void UILive2D::SetColorTint(Color color) {
    color_ = color;
    if (renderController_) {
        renderController_->tint = color;
    }
}

void UILive2D::PlayLive2DAnimation(const std::string& animationName) {
    // Stored even when a model is there, so that a model placed later starts with the last
    // animation asked for.
    animationName_ = animationName;
    AnimationHelper::PlayAnimation(model_, animationName);
}

void UILive2D::SetLive2DAnimatorTrigger(const std::string& name) {
    if (model_) {
        AnimationHelper::SetAnimatorTrigger2(*model_, name);
    }
}

void UILive2D::SetLive2DAnimatorBool(const std::string& name, bool value) {
    if (model_) {
        AnimationHelper::SetAnimatorBool2(*model_, name, value);
    }
}

void UILive2D::SetLive2DAnimatorFloat(const std::string& name, float value) {
    if (model_) {
        AnimationHelper::SetAnimatorFloat2(*model_, name, value);
    }
}

void UILive2D::SetLive2DAnimatorInteger(const std::string& name, int value) {
    if (model_) {
        AnimationHelper::SetAnimatorInteger2(*model_, name, value);
    }
}

void UILive2D::EnableLookAtMouse() {
    if (model_) {
        // The look target is added on first use; disabling only clears its flag, and the component
        // stays for the next time.
        model_->GetOrAddComponent<LookAtMouseTarget>().isTargetEnabled = true;
    }
}

void UILive2D::DisableLookAtMouse() {
    if (const auto target = model_ ? model_->GetComponent<LookAtMouseTarget>() : nullptr) {
        target->isTargetEnabled = false;
    }
}

HitAreaListeners::Handle UILive2D::AddPointerDownListener(PointerEventDelegate pointEvent,
                                                          LuaTable selfLuaTable, int raycastHitLength) {
    // One value serves the whole figure, so the latest call wins: subscribing with 1 and then with
    // 3 leaves 3 for both.
    raycastHitLength_ = raycastHitLength;
    const HitAreaListeners::Handle handle = listeners_.Add(std::move(pointEvent), std::move(selfLuaTable));
    StartBinding();
    return handle;
}

void UILive2D::SetRaycastHitsLength(int length) {
    // The wrapper comes from `StartBinding`, which makes it only once there is both a model and a
    // waiting subscription.
    if (!figureRaycasterWrapper_) {
        Log::LogError("UILive2D", "SetRaycastHitsLength: the figure raycaster does not exist");
        return;
    }
    raycastHitLength_ = length;
    figureRaycasterWrapper_->SetRaycastHitsLength(length);
}

void UILive2D::EnableClick(int raycastHitLength) {
    if (model_) {
        // Each call replaces the raycaster with a new one. Without a model nothing is made, and
        // `GetClickInfo` goes on giving 0.
        clickRaycaster_.emplace(*model_).maxHits = raycastHitLength;
    }
}

int UILive2D::GetClickInfo(const Ray& ray) {
    return clickRaycaster_ ? static_cast<int>(clickRaycaster_->Raycast(ray).size()) : 0;
}

void UILive2D::OnPlaced(SceneObject& copy) {
    model_ = copy;
    // Must be set before the two setters below, which reach the model only through it.
    renderController_ = copy.GetComponent<Engine::FigureRenderController>();
    // Opacity is always written, so a figure nobody has touched gets 1 whatever its template says.
    // The tint is written only if one was set.
    SetOpacity(opacity_);
    if (color_) {
        SetColorTint(*color_);
    }
    JoinSorting<UILive2DAutoSort>(Owner());
    StartBinding();
    if (!animationName_.empty()) {
        AnimationHelper::PlayAnimation(model_, animationName_);
    }
}

void UILive2D::OnEnable() {
    LeasedContent::OnEnable();
    StartBinding(); // An inactive figure runs no routine, so subscriptions may have been left waiting.
}

void UILive2D::StartBinding() {
    // Makes repeated calls harmless: with no model or nothing waiting there is nothing to start.
    if (!model_ || !listeners_.HasWaiting()) {
        return;
    }
    figureRaycasterWrapper_ = model_->GetOrAddComponent<FigureRaycasterWrapper>();
    figureRaycasterWrapper_->SetRaycastHitsLength(raycastHitLength_);
    if (Owner().ActiveInHierarchy()) {
        StartRoutine(BindNextFrame());
    }
}

Routine UILive2D::BindNextFrame() {
    co_await NextFrame{};
    // Several routines may have been started in one frame. The first binds everything that waits,
    // and the others find the queue empty.
    if (figureRaycasterWrapper_) {
        listeners_.Bind(figureRaycasterWrapper_->Drawables());
    }
}

} // namespace Quarlow::UI::Live2D
