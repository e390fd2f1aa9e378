#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/input/event_system.h"
#include "engine/toolkit/input/input_device.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "growth.h"

#include <string>
#include <vector>

// Searches that a script makes of a tree that it built, each in the shape that once cost more than its names.

namespace {

using namespace Engine;

void Prepare() {
    static const bool prepared = [] {
        MainThread::Claim();
        Quarlow::RegisterClient();
        return true;
    }();
    (void)prepared;
}

/// `Transform.Find` of the path from the top of a chain to its end, one name a level.
void FindDeepPath(benchmark::State& state) {
    Prepare();
    const int depth = Bench::Sized(300, 30) * static_cast<int>(state.range(0));
    SceneObject& top = SceneObject::Create("top");
    SceneObject* below = &top;
    std::string path;
    for (int i = 0; i < depth; ++i) {
        below = &SceneObject::CreateChild(*below, std::to_string(i));
        path += (i == 0 ? "" : "/") + std::to_string(i);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(top.FindChild(path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * path.size()));
    DestroyWorld();
}
BENCHMARK(FindDeepPath)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// `Transform.Find` of each of n siblings by its name, after a change anywhere in the tree, which the search
/// must see.
void FindSiblingsByName(benchmark::State& state) {
    Prepare();
    const int siblings = Bench::Sized(300, 30) * static_cast<int>(state.range(0));
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    std::vector<std::string> names;
    for (int i = 0; i < siblings; ++i) {
        names.push_back("child" + std::to_string(i));
        SceneObject::CreateChild(parent, names.back());
    }
    bool renamed = false;
    for (auto _ : state) {
        elsewhere.SetName((renamed = !renamed) ? "moved" : "elsewhere");
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(parent.FindChild(name));
        }
    }
    state.counters["siblings"] = siblings;
    DestroyWorld();
}
BENCHMARK(FindSiblingsByName)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// Under the root, a chain of UI elements of that depth whose end shows a square at `left`.
void HangChain(SceneObject& root, int depth, float left) {
    SceneObject* below = &root;
    for (int i = 0; i < depth; ++i) {
        below = &SceneObject::CreateChild(*below, std::to_string(i));
        const float x = i == 0 ? left : 0;
        below->AddComponent<RectTransform>().Place({}, {}, {x, 0}, {x + 100, 100});
    }
    below->AddComponent<UIImage>();
}

/// Frames with a finger on the end of a deep chain, which the event system walks up to see what the finger
/// has entered and left: resting there, or moving to the end of another chain and back each frame.
void HoverDeepChains(benchmark::State& state, bool moving) {
    Prepare();
    const int depth = Bench::Sized(100, 10) * static_cast<int>(state.range(0));
    SceneObject& root = SceneObject::Create("root");
    root.AddComponent<GraphicRaycaster>();
    root.AddComponent<EventSystem>();
    HangChain(root, depth, 0);
    HangChain(root, depth, 100);
    InputDevice::SendTouch(0, {10, 10}, TouchPhase::Began);
    FrameLoop::RunFrame(0.02);
    bool across = false;
    for (auto _ : state) {
        if (moving) {
            InputDevice::SendTouch(0, {(across = !across) ? 110.0F : 10.0F, 10}, TouchPhase::Moved);
        }
        FrameLoop::RunFrame(0.02);
    }
    state.counters["depth"] = depth;
    DestroyWorld();
}

void HoverRestingOnDeepChain(benchmark::State& state) {
    HoverDeepChains(state, false);
}
BENCHMARK(HoverRestingOnDeepChain)
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

void HoverMovingAcrossDeepChains(benchmark::State& state) {
    HoverDeepChains(state, true);
}
BENCHMARK(HoverMovingAcrossDeepChains)
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::HierarchyRatios() {
    return {Readers::Growth("Transform.Find of a path one name a level deep", "FindDeepPath"),
            Readers::Growth("Transform.Find of each of many siblings by name", "FindSiblingsByName"),
            Readers::Growth("a frame with a finger resting on the end of a deep chain",
                            "HoverRestingOnDeepChain"),
            Readers::Growth("a frame with a finger moving between the ends of two deep chains",
                            "HoverMovingAcrossDeepChains")};
}
