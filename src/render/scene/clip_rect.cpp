/*
 * Limits what a material draws to the screen rectangle of a UI element. On waking, UIClipRect
 * takes its renderer's material and turns the clip keyword on; then it either clips once and
 * removes itself, or refreshes the rectangle before each render to follow a moving element.
 */
#include "render/scene/clip_rect.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::Render::Clip {

Vector4 ClipRectOf(const Engine::RectTransform& element) {
    const Rect rect = UI::UIManager::GetScreenSpaceRect01(element);
    return {rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax()};
}

void SetClipRect(Engine::Material& material, Vector4 edges) {
    static const Engine::PropertyId property = "_ClipRect";
    material.SetVector(property, edges);
}

Description<ClipRect> ClipRect::Describe() {
    return Engine::Declare<ClipRect, Component>("Quarlow.Render.Clip.ClipRect")
        .Field("isAutoDestroy", &ClipRect::isAutoDestroy);
}

void ClipRect::Clip(Vector4 edges) const {
    // The base class never sets the material itself; a derived class has to do so before clipping
    // has an effect.
    if (material_) {
        SetClipRect(*material_, edges);
    }
}

Description<UIClipRect> UIClipRect::Describe() {
    return Engine::Declare<UIClipRect, ClipRect>("Quarlow.Render.Clip.UIClipRect")
        .Field("clipRectTransform", &UIClipRect::clipRectTransform);
}

void UIClipRect::OnWake() {
    const Ref<Engine::Renderer> renderer = Owner().GetComponent<Engine::Renderer>();
    material_ = renderer ? renderer->MaterialInstance() : nullptr;
    if (!material_) {
        Engine::Destroy(this);
        return;
    }
    material_->EnableKeyword(kClipKeyword);
    // The keyword and rectangle stay on the material after the component is gone, so this suits
    // elements that do not move.
    if (isAutoDestroy) {
        ClipToElement();
        Engine::Destroy(this);
    }
}

void UIClipRect::OnWillRenderObject(Engine::Camera& /*camera*/) {
    ClipToElement();
}

void UIClipRect::ClipToElement() const {
    if (clipRectTransform) {
        Clip(ClipRectOf(*clipRectTransform));
    }
}

} // namespace Quarlow::Render::Clip
