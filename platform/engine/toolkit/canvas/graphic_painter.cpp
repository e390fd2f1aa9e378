/*
 * Turns the graphics of one camera's canvases, or of the overlays, into quads. `PaintCanvases`
 * goes through the index in hierarchy order and makes a painter for each graphic on a shown
 * canvas. The painter's constructor settles the colour and the clip box once, and `Add` cuts each
 * rectangle to that box.
 */
#include "engine/toolkit/canvas/graphic_painter.h"

#include "engine/graphics/camera.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/canvas_index.h"
#include "engine/toolkit/canvas/soft_mask.h"

namespace Engine {

void GraphicPainter::PaintCanvases(const Camera* camera, QuadList& quads) {
    Ref<Canvas> current;
    bool shown = false;
    for (const auto& [graphic, canvas, place] : CanvasIndex::Entries()) {
        // Decided once for each run of entries with the same canvas. The graphics of a nested
        // canvas can stand between those of its outer one, which then opens a second group.
        if (std::exchange(current, canvas) != canvas) {
            shown = canvas->EventCamera() == camera &&
                    (!camera || camera->cullingMask.Contains(canvas->Owner().Layer()));
            if (shown) {
                const Canvas& sorting = canvas->SortingCanvas();
                quads.BeginGroup(
                    {sorting.sortingLayerId, sorting.sortingOrder, canvas->Root().GetTransform().Position()});
            }
        }
        if (shown) {
            if (GraphicPainter painter(*graphic, quads); painter.color_.a > 0) {
                graphic->Paint(painter);
            }
        }
    }
}

GraphicPainter::GraphicPainter(const Graphic& graphic, QuadList& quads)
    : graphic_(graphic), quads_(quads), color_(graphic.color * graphic.Tint()) {
    color_.a *= CanvasGroup::CombinedAlpha(graphic.Owner());
    // Each mask narrows the box to the overlap. The box lies along the graphic's own axes, so a
    // mask that is turned against the graphic counts with the box around its corners.
    SoftMask::VisitMasksOver(graphic.Owner(), [&](const RectTransform& mask) {
        Vector2 min{kInfinity, kInfinity};
        Vector2 max = -min;
        for (const Vector3 corner : mask.WorldCorners()) {
            const Vector2 local = graphic.GetTransform().InverseTransformPoint(corner).Xy();
            min = Min(min, local);
            max = Max(max, local);
        }
        clipMin_ = Max(clipMin_, min);
        clipMax_ = Min(clipMax_, max);
    });
}

void GraphicPainter::Add(const Rect& rect, Ref<Texture> texture, const Rect& uv) {
    // Masks without an overlap leave `clipMin_` beyond `clipMax_`, which shows here as a side of 0
    // or less. Returning then also keeps a rectangle without area from the division below.
    const Rect kept = Rect::FromMinMax(Max(rect.Min(), clipMin_), Min(rect.Max(), clipMax_));
    if (kept.width <= 0 || kept.height <= 0) {
        return;
    }
    const Vector2 uvPerUnit{uv.width / rect.width, uv.height / rect.height};
    // The texture part shrinks with the rectangle, so the image is cut and not squeezed: if 25 to
    // 75 is kept of a width of 100 that shows 0 to 1, the part runs from 0.25 to 0.75.
    const Rect keptUv = Rect::FromPositionSize(uv.Min() + Scale(kept.Min() - rect.Min(), uvPerUnit),
                                               Scale(kept.Size(), uvPerUnit));
    quads_.Add(Quad::FromRect(graphic_.GetTransform().LocalToWorldMatrix(), kept, color_, texture, keptUv));
}

} // namespace Engine
