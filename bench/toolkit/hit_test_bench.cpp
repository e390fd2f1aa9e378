/*
 * Times a canvas hit test over a grid of 2,000 images against a plain scan of the same rectangles.
 * Both benchmarks draw rectangles and query points from the same two helpers, so their times can
 * be compared. The canvas one runs with and without touching a transform before each cast, and
 * counts the allocations of its timed loop.
 */
#include "base/async/main_thread.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "support/allocation_counter.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

constexpr int kColumns = 50;
constexpr int kCount = 2000;

// The pitch of 38 by 27 leaves a gap of 2 between cells of 36 by 25, so a cell's centre lies in
// that cell alone. Index 617 is row 12, column 17, with its corner at (646, 324).
Rect Cell(int index) {
    const int row = index / kColumns;
    return {static_cast<float>(index % kColumns) * 38, static_cast<float>(row) * 27, 36, 25};
}

/// Jumps from cell to cell.
Vector2 NextPoint(int& index) {
    // 617 and 2,000 share no factor, so every cell is visited before one repeats: 0, 617, 1234,
    // 1851, 468 and so on.
    index = (index + 617) % kCount;
    return Cell(index).Center();
}

void LinearScan(benchmark::State& state) {
    std::vector<Rect> rects;
    for (int i = 0; i < kCount; ++i) {
        rects.push_back(Cell(i));
    }
    std::vector<const Rect*> hits;
    int index = 0;
    for (auto _ : state) {
        const Vector2 point = NextPoint(index);
        hits.clear();
        for (const Rect& rect : rects) {
            if (rect.Contains(point)) {
                hits.push_back(&rect);
            }
        }
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(LinearScan);

void HitTest(benchmark::State& state) {
    SceneObject& root = SceneObject::Create();
    root.AddComponent<GraphicRaycaster>();
    root.GetComponent<Canvas>()->SetWorldCamera(SceneObject::Create().AddComponent<Camera>());
    root.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::Camera);
    for (int i = 0; i < kCount; ++i) {
        SceneObject::CreateChild(root, "").AddComponent<UIImage>().GetRectTransform().Place(
            {}, {}, Cell(i).Min(), Cell(i).Max());
    }
    std::vector<RaycastResult> hits;
    int index = 0;
    // This first cast comes before the counter exists, so one-time setup and the first growth of
    // `hits` are not counted.
    Raycaster::RaycastAll(NextPoint(index), hits);

    const bool moving = state.range(0) != 0;
    const Testing::AllocationCounter allocations;
    for (auto _ : state) {
        if (moving) {
            // `index` still names the cell of the previous cast here; `NextPoint` advances it only
            // afterwards.
            root.Child(index).GetTransform().SetLocalScale(Vector3::One());
        }
        Raycaster::RaycastAll(NextPoint(index), hits);
    }
    state.counters["allocations"] = static_cast<double>(allocations.Count());
    DestroyWorld();
}
BENCHMARK(HitTest)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    return Bench::Run(argc, argv,
                      {{"hit test over 2,000 graphics / linear scan", "HitTest/0", "LinearScan", 3},
                       {"the same after one has moved", "HitTest/1", "LinearScan", 3}});
}
