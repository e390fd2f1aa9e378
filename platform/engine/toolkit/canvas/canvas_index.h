#pragma once

#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/graphic.h"

#include <span>

namespace Engine {

/// The graphics that are shown, in the order of the hierarchy. It is worked out again when it is asked after
/// a change, so its views must not be kept across callbacks.
class CanvasIndex {
public:
    struct Entry {
        Ref<Graphic> graphic;
        /// The nearest one.
        Ref<Canvas> canvas;
        /// Its place among that canvas's own graphics.
        std::size_t place = 0;
    };

    /// Holds every point.
    static constexpr Rect kUnknownBox{-1e30F, -1e30F, 2e30F, 2e30F};

    /// The running root canvases.
    static std::span<const Ref<Canvas>> Roots();
    /// A graphic's place here is its depth.
    static std::span<const Entry> Entries();
    /// Those of the graphics whose nearest canvas this is, ascending.
    static std::span<const int> DepthsOf(const Canvas& canvas);
    /// A box on the screen around each of those, side by side so that a miss costs next to nothing. The
    /// canvas's raycaster works them out; one is `kUnknownBox` until then, and again once its graphic has
    /// moved.
    static std::span<Rect> BoxesOf(Canvas& canvas);
    static void ForgetBox(const Graphic& graphic);

    // For canvases and graphics, as they start and stop running.
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void Invalidate();

private:
    static void Refresh();
    static void Collect(const SceneObject& top, Canvas* nearest);
};

} // namespace Engine
