#pragma once

#include "engine/graphics/material.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Engine {

class GraphicPainter;

/// A rectangle on a canvas that can be drawn and hit; this base draws nothing. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these.
class Graphic : public Component {
public:
    static Description<Graphic> Describe();

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

    /// What `color` is multiplied by: that of the object's `CanvasRenderer`, which these two fade.
    Color Tint() const;
    void CrossFadeColor(Color tint, float seconds);
    void CrossFadeAlpha(float alpha, float seconds);

    /// Has `OnRebuild` called before the canvases are next drawn while it runs. Enabling and resizing do
    /// this.
    void MarkForRebuild();
    static void RebuildMarked();

    virtual void Paint(GraphicPainter& /*painter*/) const {}

    Color color = Color::White();
    bool raycastTarget = true;
    /// Only stored. Null is the standard one.
    AssetRef<Material> material;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Inside `MarkForRebuild`, to drop what is cached. It must not call out.
    virtual void OnGeometryOutdated() {}
    /// An engine callback, once for any number of marks.
    virtual void OnRebuild() {}

private:
    friend class CanvasIndex;

    /// Where it last stood in the index.
    std::size_t depth_ = 0;
};

} // namespace Engine
