/*
 * Finds the graphics of one canvas that lie under a screen point. `Raycast` tries a cached screen
 * box for each graphic first, then the exact tests of `IsHit`, and appends a result for each hit.
 * The boxes live in `CanvasIndex` and are worked out here when a ray first needs them. They hold
 * for a single world-to-screen matrix, kept in `toScreen_`, and are all reset when it changes.
 */
#include "engine/toolkit/canvas/graphic_raycaster.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/canvas_index.h"
#include "engine/toolkit/canvas/soft_mask.h"

#include <algorithm>

namespace Engine {
namespace {

/// Pixels around each box, so that rounding cannot decide a hit before the exact test does.
constexpr Vector2 kPadding{1, 1};

Matrix4x4 WorldToScreen(const Camera* camera) {
    if (!camera) {
        return {};
    }
    const Vector2 half = ToVector2({camera->PixelWidth(), camera->PixelHeight()}) / 2;
    // Takes the range from -1 to 1 to pixels: on a width of 800, -1 becomes 0 and 1 becomes 800.
    // The result is still to be divided by w, which `ScreenBox` does.
    return Matrix4x4::Trs(ToVector3(half), {}, ToVector3(half, 1)) * camera->ProjectionMatrix() *
           camera->WorldToCameraMatrix();
}

Rect ScreenBox(const RectTransform& rect, const Matrix4x4& toScreen) {
    Vector2 min{kInfinity, kInfinity};
    Vector2 max = -min;
    for (const Vector3 corner : rect.WorldCorners()) {
        const Vector4 point = toScreen * ToVector4(corner, 1);
        // Such a corner has no usable place on the screen. The unknown box holds every point, so
        // the exact test decides, and the next ray tries again to work out a box.
        if (point.w <= 0) { // Behind the camera.
            return CanvasIndex::kUnknownBox;
        }
        min = Min(min, Vector2{point.x, point.y} / point.w);
        max = Max(max, Vector2{point.x, point.y} / point.w);
    }
    return Rect::FromMinMax(min - kPadding, max + kPadding);
}

bool IsHit(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
    bool hit = graphic.raycastTarget && graphic.GetRectTransform().ContainsScreenPoint(screenPoint, camera) &&
               CanvasGroup::AllowRaycasts(graphic.Owner());
    if (hit) {
        SoftMask::VisitMasksOver(graphic.Owner(), [&](const RectTransform& mask) {
            // The visit cannot be broken off, so after a miss the short circuit skips the test for
            // the masks that remain.
            hit = hit && mask.ContainsScreenPoint(screenPoint, camera);
        });
    }
    return hit;
}

// Call this only once `IsHit` has accepted the point, since the local point is dereferenced
// without a test.
RaycastResult ResultFor(const Graphic& graphic, const Canvas& canvas, int depth, Vector2 screenPoint,
                        const Camera* camera) {
    const RectTransform& rect = graphic.GetRectTransform();
    const Vector3 world = rect.TransformPoint(ToVector3(*rect.ScreenPointToLocalPoint(screenPoint, camera)));
    const Canvas& sorting = canvas.SortingCanvas();
    return {.object = graphic.OwnerRef(),
            .sortingLayer = sorting.sortingLayerId,
            .sortingOrder = sorting.sortingOrder,
            .depth = depth,
            .distance = camera ? Distance(camera->ScreenPointToRay(screenPoint).origin, world) : 0,
            .worldPosition = world};
}

} // namespace

Description<GraphicRaycaster> GraphicRaycaster::Describe() {
    return Declare<GraphicRaycaster, Raycaster>("Engine.GraphicRaycaster").Requires<Canvas>().OnePerObject();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = Owner().GetComponent<Canvas>().Get();
    if (!canvas) {
        return;
    }
    const Camera* camera = canvas->EventCamera().Get();
    const std::span<Rect> boxes = CanvasIndex::BoxesOf(*canvas);
    // A camera that moves, zooms or changes its pixel size changes this matrix. The zero matrix
    // that `toScreen_` starts with makes the first ray reset the boxes too.
    if (const Matrix4x4 toScreen = WorldToScreen(camera); toScreen.elements != toScreen_.elements) {
        toScreen_ = toScreen;
        std::ranges::fill(boxes, CanvasIndex::kUnknownBox);
    }
    for (Rect& box : boxes) {
        // Lets in the graphics whose box is still unknown as well as the likely hits.
        if (box.Contains(screenPoint)) [[unlikely]] {
            // Boxes and depths run in parallel, so the offset of the box finds the depth, and the
            // depth finds the entry.
            const int depth = CanvasIndex::DepthsOf(*canvas)[&box - boxes.data()];
            const Graphic& graphic = *CanvasIndex::Entries()[depth].graphic;
            if (box == CanvasIndex::kUnknownBox) {
                box = ScreenBox(graphic.GetRectTransform(), toScreen_);
            }
            // Tested again, because the box may just have shrunk from the unknown one to its real
            // size.
            if (box.Contains(screenPoint) && IsHit(graphic, screenPoint, camera)) {
                results.push_back(ResultFor(graphic, *canvas, depth, screenPoint, camera));
            }
        }
    }
}

Ref<Camera> GraphicRaycaster::EventCamera() const {
    const Ref<Canvas> canvas = Owner().GetComponent<Canvas>();
    // Null comes back for an overlay as well as for an object without a canvas, so it does not
    // tell the two apart.
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace Engine
