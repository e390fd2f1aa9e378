#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "base/format.h"
#include "base/signal.h"
#include "engine/media/video_player.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/canvas/sorting_layers.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "growth.h"
#include "lua/environment.h"
#include "support/memory_input.h"
#include "ui/widgets/mirv_selectable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

/// A component of which an object may hold any number.
struct Pin : Component {
    static Description<Pin> Describe() { return Declare<Pin, Component>("Bench.Pin"); }
};

void StartEngine() {
    static const bool started = [] {
        MainThread::Claim();
        Quarlow::RegisterClient();
        RegisterType<Pin>();
        return true;
    }();
    (void)started;
}

int Count(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

const int kBaseCues = Bench::Sized(100, 10);

/// One frame of the shortest looping video at the highest speed, which holds some 2,000 laps, each passing
/// every cue point.
void VideoCuesOnAShortLoop(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseCues);
    std::string cues;
    for (int i = 0; i < count; ++i) {
        cues += i == 0 ? "1" : ",1";
    }
    const std::string json = R"({"length": 1, "cuePoints": [)" + cues + "]}";
    SceneObject& object = SceneObject::Create();
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    player.SetFile({.path = "loop", .opened = std::make_shared<Testing::MemoryInput>(json)});
    player.SetLoops(true);
    player.SetSpeed(100);
    std::int64_t heard = 0;
    player.cuePointReached.Connect([&heard] { ++heard; });
    player.Play();
    FrameLoop::RunFrame(0.02);
    for (auto _ : state) {
        FrameLoop::RunFrame(0.02);
    }
    state.counters["cues a frame"] = static_cast<double>(heard) / static_cast<double>(state.iterations() + 1);
    DestroyImmediate(Ref(&object));
}
BENCHMARK(VideoCuesOnAShortLoop)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseLayers = Bench::Sized(300, 30);

/// The ids of layers that the application does not list, asked for again, as canvases set their layers by
/// name.
void SortingLayerIds(benchmark::State& state) {
    const int count = Count(state, kBaseLayers);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(Format("Layer{0}", i));
        SortingLayers::Id(names.back());
    }
    for (auto _ : state) {
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(SortingLayers::Id(name));
        }
    }
}
BENCHMARK(SortingLayerIds)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseChildren = Bench::Sized(300, 30);

/// Builds that many children untimed, and times `remove` of the parent and its children.
template <class Remove>
void TimeRemoval(benchmark::State& state, const std::function<void(SceneObject&)>& fill, Remove&& remove) {
    StartEngine();
    const int count = Count(state, kBaseChildren);
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& parent = SceneObject::Create("parent");
        std::vector<Ref<SceneObject>> children;
        for (int i = 0; i < count; ++i) {
            SceneObject& child = SceneObject::CreateChild(parent, "child");
            fill(child);
            children.emplace_back(child);
        }
        state.ResumeTiming();
        remove(parent, children);
        state.PauseTiming();
        if (parent.IsAlive()) {
            DestroyImmediate(Ref(&parent));
        }
        state.ResumeTiming();
    }
}

/// Each child destroyed on its own, first to last, as a script empties a list.
void ChildrenDestroyedOneByOne(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject&, const std::vector<Ref<SceneObject>>& children) {
            for (const Ref<SceneObject> child : children) {
                DestroyImmediate(child);
            }
        });
}
BENCHMARK(ChildrenDestroyedOneByOne)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Every other child destroyed, from the middle of the list.
void ChildrenDestroyedInTheMiddle(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject&, const std::vector<Ref<SceneObject>>& children) {
            for (std::size_t i = 1; i < children.size(); i += 2) {
                DestroyImmediate(children[i]);
            }
        });
}
BENCHMARK(ChildrenDestroyedInTheMiddle)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Each child moved to another parent, as a script sorts its objects into groups.
void ChildrenMovedAway(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject&, const std::vector<Ref<SceneObject>>& children) {
            SceneObject& other = SceneObject::Create("other");
            for (const Ref<SceneObject> child : children) {
                child->SetParent(Ref(&other));
            }
            DestroyImmediate(Ref(&other));
        });
}
BENCHMARK(ChildrenMovedAway)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// The sibling index of every child, as a script walks its list.
void SiblingIndices(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject&, const std::vector<Ref<SceneObject>>& children) {
            for (const Ref<SceneObject> child : children) {
                benchmark::DoNotOptimize(child->SiblingIndex());
            }
        });
}
BENCHMARK(SiblingIndices)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Children destroyed one by one from the middle, the child count and the first child read after each, as a
/// script takes entries out of a list that it shows.
void MiddleChildrenDestroyedAndRead(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject& parent, const std::vector<Ref<SceneObject>>& children) {
            for (std::size_t i = children.size() / 2; i + 1 < children.size(); ++i) {
                DestroyImmediate(children[i]);
                benchmark::DoNotOptimize(&parent.Child(parent.ChildCount() - 1));
                benchmark::DoNotOptimize(children.back()->SiblingIndex());
            }
        });
}
BENCHMARK(MiddleChildrenDestroyedAndRead)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// One child moved to the middle of its siblings and back to the end, as many times as there are children.
void ChildMovedBackAndForth(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [](SceneObject&, const std::vector<Ref<SceneObject>>& children) {
            const int middle = static_cast<int>(children.size() / 2);
            for (const Ref<SceneObject> child : children) {
                (void)child;
                children.front()->SetSiblingIndex(middle);
                children.front()->SetSiblingIndex(-1);
            }
        });
}
BENCHMARK(ChildMovedBackAndForth)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// That many children of UI elements destroyed with their parent, to set the selectables' figure against.
void UIChildrenDestroyedWithTheirParent(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject& child) { child.AddComponent<RectTransform>(); },
        [](SceneObject& parent, const std::vector<Ref<SceneObject>>&) { DestroyImmediate(Ref(&parent)); });
}
BENCHMARK(UIChildrenDestroyedWithTheirParent)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// That many selectables, each on a child, destroyed with their parent.
void SelectablesDestroyedWithTheirParent(benchmark::State& state) {
    TimeRemoval(
        state,
        [](SceneObject& child) {
            child.AddComponent<RectTransform>();
            child.AddComponent<Quarlow::UI::UIWrap::MirvSelectable>();
        },
        [](SceneObject& parent, const std::vector<Ref<SceneObject>>&) { DestroyImmediate(Ref(&parent)); });
}
BENCHMARK(SelectablesDestroyedWithTheirParent)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// That many components on one object, each destroyed on its own.
void ComponentsDestroyedOneByOne(benchmark::State& state) {
    TimeRemoval(
        state, [](SceneObject&) {},
        [count = Count(state, kBaseChildren)](SceneObject& parent, const std::vector<Ref<SceneObject>>&) {
            // Untimed work is the children, which these do not need.
            std::vector<Ref<Pin>> pins;
            for (int i = 0; i < count; ++i) {
                pins.emplace_back(parent.AddComponent<Pin>());
            }
            for (const Ref<Pin> pin : pins) {
                DestroyImmediate(pin);
            }
        });
}
BENCHMARK(ComponentsDestroyedOneByOne)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseListeners = Bench::Sized(1'000, 100);

/// That many listeners of one signal, as components connect to a manager's, each leaving on its own.
void SignalListenersLeaveOneByOne(benchmark::State& state) {
    const int count = Count(state, kBaseListeners);
    Base::Signal<> signal;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Base::Connection> connections;
        for (int i = 0; i < count; ++i) {
            connections.push_back(signal.Connect([] {}));
        }
        state.ResumeTiming();
        for (const Base::Connection& connection : connections) {
            connection.Disconnect();
        }
    }
}
BENCHMARK(SignalListenersLeaveOneByOne)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseFunctions = Bench::Sized(300, 30);

/// That many script functions listening for the screen's resolution, each removed in the order added, as
/// windows that open and close do.
void ResolutionListenersLeaveOneByOne(benchmark::State& state) {
    StartEngine();
    Scripting::Environment lua;
    const auto run = lua.Run<Scripting::LuaFunction>(R"(
        local manager = Quarlow.UI.UIManager
        return function(count)
            local listeners = {}
            for i = 1, count do
                listeners[i] = function() end
                manager.AddOnSceneResolutionChanged(listeners[i])
            end
            for i = 1, count do manager.RemoveOnSceneResolutionChanged(listeners[i]) end
        end)",
                                                     "bench");
    for (auto _ : state) {
        run(Count(state, kBaseFunctions));
    }
}
BENCHMARK(ResolutionListenersLeaveOneByOne)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// That many objects put into a frame by scripts and taken out again, the last first, as pages are.
void FrameChildrenRemovedOneByOne(benchmark::State& state) {
    StartEngine();
    Scripting::Environment lua;
    const auto add = lua.Run<Scripting::LuaFunction>(
        "return function(frame, child) Quarlow.Lua.UI.FrameStaticFunctions.AddFrameChild(frame, child) end",
        "bench");
    const auto remove = lua.Run<Scripting::LuaFunction>(
        "return function(frame, child) Quarlow.Lua.UI.FrameStaticFunctions.RemoveFrameChild(frame, child) end",
        "bench");
    SceneObject& frame = SceneObject::Create("frame");
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < Count(state, kBaseFunctions); ++i) {
        children.emplace_back(SceneObject::CreateChild(frame, "page"));
    }
    for (auto _ : state) {
        for (const Ref<SceneObject> child : children) {
            add(Ref(&frame), child);
        }
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            remove(Ref(&frame), *child);
        }
    }
    DestroyImmediate(Ref(&frame));
}
BENCHMARK(FrameChildrenRemovedOneByOne)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

Routine WaitAFrame() {
    co_await NextFrame{};
}

/// That many routines started on one component, as scripts start theirs on one host.
void RoutinesStartedOnOneComponent(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseListeners);
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& host = SceneObject::Create("host");
        Pin& pin = host.AddComponent<Pin>();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            pin.StartRoutine(WaitAFrame());
        }
        state.PauseTiming();
        DestroyImmediate(Ref(&host));
        state.ResumeTiming();
    }
}
BENCHMARK(RoutinesStartedOnOneComponent)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

std::vector<Bench::Ratio> Readers::ScriptRatios() {
    return {
        Growth("video, cues on a short loop, a frame", "VideoCuesOnAShortLoop"),
        Growth("sorting layers, ids of unlisted names", "SortingLayerIds"),
        Growth("children, destroyed one by one", "ChildrenDestroyedOneByOne"),
        Growth("children, every other destroyed", "ChildrenDestroyedInTheMiddle"),
        Growth("children, moved to another parent", "ChildrenMovedAway"),
        Growth("children, sibling index of each", "SiblingIndices"),
        Growth("children, destroyed from the middle and read", "MiddleChildrenDestroyedAndRead"),
        Growth("children, one moved to the middle and back", "ChildMovedBackAndForth"),
        Growth("UI elements, destroyed with their parent", "UIChildrenDestroyedWithTheirParent"),
        Growth("selectables, destroyed with their parent", "SelectablesDestroyedWithTheirParent"),
        Growth("components, added and destroyed one by one", "ComponentsDestroyedOneByOne"),
        Growth("signal, listeners leaving one by one", "SignalListenersLeaveOneByOne"),
        Growth("screen, resolution listeners of scripts leaving one by one",
               "ResolutionListenersLeaveOneByOne"),
        Growth("frames, children of scripts taken out one by one", "FrameChildrenRemovedOneByOne"),
        Growth("routines, started on one component", "RoutinesStartedOnOneComponent"),
    };
}
