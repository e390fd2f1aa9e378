#pragma once

#include "base/math/scalar.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Orders a window group. The canvas on its object keeps its layer and order; those below it follow, depth
/// first, each a step above the one before and that one's `IAutoSort` content. Without a canvas it does
/// nothing.
///
/// It sorts late in a frame in which it was marked, however often that was.
class AutoRender : public Component {
public:
    static Description<AutoRender> Describe();

    static constexpr int kCanvasOrderOffset = 100;
    /// How far effects, meshes, models and figures lie above their canvas, beyond their own authored order.
    static constexpr int kContentOrderOffset = 10;

    /// Marks the nearest group at or above the object, if there is one.
    static void AutoSort(Ref<SceneObject> object);
    /// These sort now, if the group is marked.
    static void ResortImmediate(Ref<SceneObject> object);
    void ReSort();

    /// Orders come from scripts and content, so their sums stop at the ends of the range.
    static int AddOrders(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

private:
    void OnLateFrame() override { ReSort(); }
    void Sort() const;

    bool dirty_ = true;
};

} // namespace Quarlow
