#pragma once

#include "base/math/rect.h"
#include "core/vocabulary.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rendering.h"

namespace Engine {
class RectTransform;
}

namespace Quarlow::Render::Clip {

/// Has a shader discard what lies outside the material's clip rectangle.
inline constexpr std::string_view kClipKeyword = "CLIP_PARTICLE_BY_SCREEN";

/// Where a UI element lies on the screen, as shaders take it: left, bottom, right and top, each from 0 to 1.
Vector4 ClipRectOf(const Engine::RectTransform& element);
void SetClipRect(Engine::Material& material, Vector4 edges);

/// Clips one material.
class ClipRect : public Component {
public:
    static Description<ClipRect> Describe();

    /// Clips once, on waking, and then removes itself.
    bool isAutoDestroy = false;

protected:
    void Clip(Vector4 edges) const;

    Ref<Engine::Material> material_;
};

/// Clips its renderer's own copy of the material to a UI element, before each draw. Removes itself from an
/// object that has no material.
class UIClipRect final : public ClipRect, public Engine::RendererListener {
public:
    static Description<UIClipRect> Describe();

    /// Without one, nothing is clipped.
    Ref<Engine::RectTransform> clipRectTransform;

private:
    void OnWake() override;
    void OnWillRenderObject(Engine::Camera& camera) override;

    void ClipToElement() const;
};

} // namespace Quarlow::Render::Clip
