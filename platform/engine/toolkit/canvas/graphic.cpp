/*
 * Ties graphics to the canvas index and to the rebuilds that come before drawing. Enabling and
 * disabling invalidate `CanvasIndex`, whose entries are running graphics, and put the graphic into
 * `marked` or take it out. `RebuildMarked` works through that roster and calls `OnRebuild`. Tint
 * and fades are left to the `CanvasRenderer` on the same object.
 */
#include "engine/toolkit/canvas/graphic.h"

#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/toolkit/canvas/canvas_index.h"
#include "engine/toolkit/canvas/canvas_renderer.h"

namespace Engine {
namespace {

Roster<Graphic> marked;

} // namespace

Description<Graphic> Graphic::Describe() {
    return Declare<Graphic, Component>("Engine.Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material)
        .Requires<RectTransform, CanvasRenderer>()
        .OnePerObject();
}

Color Graphic::Tint() const {
    const Ref<CanvasRenderer> renderer = Owner().GetComponent<CanvasRenderer>();
    return renderer ? renderer->tint : Color::White();
}

void Graphic::CrossFadeColor(Color tint, float seconds) {
    if (const Ref<CanvasRenderer> renderer = Owner().GetComponent<CanvasRenderer>()) {
        renderer->CrossFadeColor(tint, seconds);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    if (const Ref<CanvasRenderer> renderer = Owner().GetComponent<CanvasRenderer>()) {
        renderer->CrossFadeAlpha(alpha, seconds);
    }
}

void Graphic::MarkForRebuild() {
    // What is cached goes even while the graphic is inactive. The mark can be left out then,
    // because `OnEnable` sets it anyway.
    OnGeometryOutdated();
    if (IsActiveAndEnabled()) {
        marked.Add(*this);
    }
}

void Graphic::RebuildMarked() {
    marked.ForEach([](Graphic& graphic) {
        // Taken out before the callback, so that a mark made inside `OnRebuild` is not lost.
        marked.Remove(graphic);
        graphic.OnRebuild();
    });
}

void Graphic::OnEnable() {
    CanvasIndex::Invalidate();
    marked.Add(*this);
}

void Graphic::OnDisable() {
    CanvasIndex::Invalidate();
    marked.Remove(*this);
}

} // namespace Engine
