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
    };

    /// The running root canvases.
    static std::span<const Ref<Canvas>> Roots();
    /// A graphic's place here is its depth.
    static std::span<const Entry> Entries();
    /// Those of the graphics whose nearest canvas this is, ascending.
    static std::span<const int> DepthsOf(const Canvas& canvas);

    /// Changes whenever any of the above may have.
    static std::uint64_t Version();

    // For canvases and graphics, as they start and stop running.
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void Invalidate();

private:
    static void Refresh();
    static void Collect(const SceneObject& object, Canvas* nearest);
};

} // namespace Engine
