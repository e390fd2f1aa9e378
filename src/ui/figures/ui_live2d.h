#pragma once

#include "engine/figures/figure_raycaster.h"
#include "engine/figures/figure_render_controller.h"
#include "ui/content/leased_content.h"
#include "ui/figures/hit_area_listeners.h"

namespace Quarlow::UI::Live2D {

class FigureRaycasterWrapper;

/// One figure among the UI. Opacity, tint, the animation and subscriptions are kept until its model has
/// arrived; the other members do nothing before then.
class UILive2D final : public LeasedContent {
public:
    static Description<UILive2D> Describe();

    /// The copy of the template.
    Ref<SceneObject> L2dSceneObject() const { return model_; }
    void SetL2dSceneObject(Ref<SceneObject> model) { model_ = model; }

    float GetOpacity() const;
    void SetOpacity(float opacity);
    /// Clear while there is neither a model nor a tint.
    Color GetColorTint() const;
    void SetColorTint(Color color);

    void PlayLive2DAnimation(const std::string& animationName);
    /// These go through the model's `AnimatorKeeper`.
    void SetLive2DAnimatorTrigger(const std::string& name);
    void SetLive2DAnimatorBool(const std::string& name, bool value);
    void SetLive2DAnimatorFloat(const std::string& name, float value);
    void SetLive2DAnimatorInteger(const std::string& name, int value);

    void EnableLookAtMouse();
    void DisableLookAtMouse();

    /// It is heard from the frame after the figure is both loaded and active. The length is that of
    /// `SetRaycastHitsLength`, and holds for all of the figure's subscriptions.
    HitAreaListeners::Handle AddPointerDownListener(PointerEventDelegate pointEvent, LuaTable selfLuaTable,
                                                    int raycastHitLength);
    void RemovePointerDownListener(HitAreaListeners::Handle handler) { listeners_.Remove(handler); }
    /// How many overlapping drawables one press can hit. Logs an error unless the model has a subscription.
    void SetRaycastHitsLength(int length);

    /// Hit tests by a ray of the caller's, apart from the subscriptions.
    void EnableClick(int raycastHitLength);
    /// The number of hits; 0 unless clicks are enabled.
    int GetClickInfo(const Ray& ray);
    void DisableClick() { clickRaycaster_.reset(); }

private:
    void OnPlaced(SceneObject& copy) override;
    void OnEnable() override;

    void StartBinding();
    Routine BindNextFrame();

    Ref<SceneObject> model_;
    Ref<Engine::FigureRenderController> renderController_;
    float opacity_ = 1;
    /// Absent leaves the template's tint.
    std::optional<Color> color_;
    std::string animationName_;

    HitAreaListeners listeners_;
    int raycastHitLength_ = 0;
    Ref<FigureRaycasterWrapper> figureRaycasterWrapper_;
    std::optional<Engine::FigureRaycaster> clickRaycaster_;
};

} // namespace Quarlow::UI::Live2D
