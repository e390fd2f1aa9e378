/*
 * Measures how the cost of reading and running content grows with its amount, from materials and
 * animator controllers to timelines, bundles, text and cameras. Each benchmark first calls
 * StartEngine, which registers the types that the content names, then builds its input untimed,
 * with List joining repeated JSON items. Count scales a base size by the benchmark's argument, and
 * each benchmark is registered with the same two arguments. ReadEach times the reading of an asset
 * and TimeFrames the running of a scene, while the other benchmarks have loops of their own.
 * TimelineRatios lists them all by name for comparison.
 */
#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "base/format.h"
#include "engine/animation/animation_listeners.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/timeline/playable_asset.h"
#include "engine/timeline/playable_director.h"
#include "engine/toolkit/text/text.h"
#include "growth.h"
#include "support/memory_input.h"
#include "support/scratch_folder.h"
#include "ui/manager/line_feeds.h"
#include "ui/widgets/mirv_toggle.h"

#include <functional>
#include <set>
#include <string>

namespace {

using namespace Engine;

/// A field that curves drive, on a component that wants to hear of it.
struct Dial : Component, AnimatedFieldsListener {
    static Description<Dial> Describe() {
        // The JSON and the curves in ClipCurvesOnChildren find this component and its field by
        // these two strings, so a change here must be made there too.
        return Declare<Dial, Component>("Bench.Dial").Field("value", &Dial::value);
    }

    void OnFieldsAnimated() override { ++told; }

    float value = 0;
    int told = 0;
};

/// A clip that does nothing but be played.
struct Mark : BasicPlayableBehaviour {
    // The clips in TimelineClipsInOneFrame give this name as their "$type".
    static Description<Mark> Describe() { return Declare<Mark, BasicPlayableBehaviour>("Bench.Mark"); }
};

void StartEngine() {
    // The initialiser of a local static runs once in the process, on the first call. Later
    // benchmarks can therefore call this freely without claiming the thread or registering the
    // types again.
    static const bool started = [] {
        MainThread::Claim();
        Quarlow::RegisterClient();
        RegisterType<Dial, Mark>();
        return true;
    }();
    (void)started;
}

int Count(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

/// The pattern with each "#" replaced by the number.
std::string Numbered(std::string_view pattern, int number) {
    std::string text;
    for (const char character : pattern) {
        // Every "#" is replaced, so a pattern cannot hold a literal one, and all of them get the
        // same number: "_P#": # with 7 gives "_P7": 7. Text that needs two different numbers takes
        // two calls, as in AnimatorStates.
        text += character == '#' ? std::to_string(number) : std::string(1, character);
    }
    return text;
}

/// `item(i)` for each of `count`, joined with commas.
std::string List(int count, const std::function<std::string(int)>& item) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each item but the first, so the result can stand between brackets
        // as it is. A count of zero gives an empty string, which leaves a valid empty list or
        // object.
        text += (i == 0 ? "" : ",") + item(i);
    }
    return text;
}

/// Reads the asset once an iteration and destroys it untimed.
template <class T>
void ReadEach(benchmark::State& state, const std::string& json) {
    for (auto _ : state) {
        AssetRef<T> asset = ReadAsset<T>(json);
        state.PauseTiming();
        // The asset is destroyed inside the pause, so that only the reading counts and assets do
        // not pile up from one iteration to the next.
        DestroyImmediate(asset);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

/// Times a frame an iteration, and destroys the object after the last.
void TimeFrames(benchmark::State& state, Ref<SceneObject> object) {
    for (auto _ : state) {
        // The first frame is timed like the rest, so work that the engine does just once for a
        // scene is spread over all the iterations.
        FrameLoop::RunFrame(0.02);
    }
    DestroyImmediate(object);
}

const int kBaseProperties = Bench::Sized(1'000, 50);

void MaterialProperties(benchmark::State& state) {
    StartEngine();
    const std::string properties =
        List(Count(state, kBaseProperties), [](int i) { return Numbered(R"("_P#": #)", i); });
    // Two properties would give {"properties": {"_P0": 0,"_P1": 1}}. The names all differ, so no
    // entry replaces another and the material really holds the full count.
    ReadEach<Material>(state, R"({"properties": {)" + properties + "}}");
}
BENCHMARK(MaterialProperties)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

void MaterialKeywords(benchmark::State& state) {
    StartEngine();
    const std::string keywords =
        List(Count(state, kBaseProperties), [](int i) { return Numbered(R"("KEYWORD_#")", i); });
    ReadEach<Material>(state, R"({"keywords": [)" + keywords + "]}");
}
BENCHMARK(MaterialKeywords)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

// Sets the number of parameters in AnimatorParameters and of states in AnimatorStates, so a change
// here moves both figures.
const int kBaseParameters = Bench::Sized(500, 20);

/// Each parameter tested by a transition of its own, which once searched the whole list.
void AnimatorParameters(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseParameters);
    const std::string parameters =
        List(count, [](int i) { return Numbered(R"({"name": "p#", "type": "Bool"})", i); });
    // All transitions lead to the one state, A, so the target stays trivial and what varies is the
    // parameter named. With n parameters there are n names to resolve among n.
    const std::string transitions =
        List(count, [](int i) { return Numbered(R"({"to": "A", "when": ["p#"]})", i); });
    ReadEach<AnimatorController>(state, R"({"parameters": [)" + parameters +
                                            R"(], "layers": [{"states": [{"name": "A", "transitions": [)" +
                                            transitions + "]}]}]}");
}
BENCHMARK(AnimatorParameters)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// A ring of states, each leading to the next by name.
void AnimatorStates(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseParameters);
    const std::string states = List(count, [count](int i) {
        return Numbered(R"({"name": "s#", "transitions": [{"to": "s)", i) +
               Numbered(R"(#", "exitTime": 1}]})", (i + 1) % count);
    });
    ReadEach<AnimatorController>(state, R"({"layers": [{"states": [)" + states + "]}]}");
}
BENCHMARK(AnimatorStates)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseTracks = Bench::Sized(200, 20);

/// A director that binds each of its tracks by name.
void TimelineBindings(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseTracks);
    const std::string tracks = List(count, [](int i) { return Numbered(R"({"name": "t#"})", i); });
    // Tracks and bindings share the names t0, t1 and so on, so each binding has exactly one track
    // to find among all of them.
    const std::string bindings = List(count, [](int i) { return Numbered(R"("t#": ".")", i); });
    const std::string json = R"({"components": {"Engine.PlayableDirector": {"timeline": {"tracks": [)" +
                             tracks + R"(]}, "bindings": {)" + bindings + "}}}}";
    for (auto _ : state) {
        // Reading covers the whole object, its director and the timeline within it, so the figure
        // includes the parsing of the tracks as well as the matching of the bindings.
        const Ref<SceneObject> object = ReadObject(json);
        state.PauseTiming();
        DestroyImmediate(object);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(TimelineBindings)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// That many clips that all start and end within the first frame, which is timed with the graph's build.
void TimelineClipsInOneFrame(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseTracks);
    const std::string clips = List(count, [count](int i) {
        // The starts are spread over the first 0.01 seconds, whatever the count: with 20 clips the
        // last one starts at 0.01 * 19 / 20 = 0.0095. With no duration, each also ends there, well
        // inside the frame of 0.02.
        return R"({"start": )" + Format("{0}", 0.01 * i / count) +
               R"(, "duration": 0, "asset": {"$type": "Bench.Mark"}})";
    });
    const Ref<SceneObject> stage = ReadObject(R"({"components": {"Engine.PlayableDirector": {"timeline": {
        "duration": 1, "tracks": [{"clips": [)" +
                                              clips + "]}]}}}}");
    const Ref<PlayableDirector> director = stage->GetComponent<PlayableDirector>();
    for (auto _ : state) {
        // All the clips lie in the first frame, so a graph that simply played on would have none
        // left to start in its second. The rebuild gives each iteration the same full frame.
        director->RebuildGraph();
        director->Play();
        FrameLoop::RunFrame(0.02);
    }
    DestroyImmediate(stage);
}
BENCHMARK(TimelineClipsInOneFrame)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseCurves = Bench::Sized(100, 10);

/// One frame of a clip whose curves each drive a child of their own, among as many siblings.
void ClipCurvesOnChildren(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseCurves);
    const std::string children =
        List(count, [](int i) { return Numbered(R"({"name": "c#", "components": {"Bench.Dial": {}}})", i); });
    // Curve i names child i by its path, so there are as many paths to resolve as siblings to
    // search. Were that search repeated for every curve by walking the children, the work would
    // grow with the square of the count.
    const std::string curves = List(count, [](int i) {
        return Numbered(
            R"({"path": "c#", "component": "Bench.Dial", "field": "value", "keys": [[0, 0], [1, 1]]})", i);
    });
    const Ref<SceneObject> root =
        ReadObject(R"({"children": [)" + children + R"(], "components": {"Engine.Animator": {}}})");
    // The returned pointer is held until the frames are done, because letting go of it gives the
    // clip up, and the frames would then have no curves to apply.
    const auto graph = root->GetComponent<Animator>()->PlayClip(
        ReadAsset<AnimationClip>(R"({"loop": true, "curves": [)" + curves + "]}"));
    TimeFrames(state, root);
}
BENCHMARK(ClipCurvesOnChildren)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseEvents = 10;

/// One frame of the shortest looping clip at the highest speeds, which holds some 200,000 laps.
void ClipEventsOnAShortLoop(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseEvents);
    const std::string events = List(count, [count](int i) {
        // Times run from 0 up to, but not including, the clip's length of 0.001. With ten events
        // they are 0.0001 apart and the last is at 0.0009, so no event falls on the point where
        // the loop wraps.
        return R"({"time": )" + Format("{0}", 0.001 * i / count) + R"(, "function": "Nothing"})";
    });
    const Ref<SceneObject> object =
        ReadObject(R"({"components": {"Engine.Animator": {"speed": 100, "controller": {
        "layers": [{"states": [{"name": "Spin", "speed": 100, "clip": {"length": 0.001, "loop": true, "events": [)" +
                   events + "]}}]}]}}}}");
    TimeFrames(state, object);
}
BENCHMARK(ClipEventsOnAShortLoop)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseSprites = Bench::Sized(50, 10);

/// Every sprite of a bundle asked for by name, as windows set their images.
void SpritesByName(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseSprites);
    const Testing::ScratchFolder folder;
    BundlePacker packer;
    for (int i = 0; i < count; ++i) {
        packer.Add("icons", Format("s{0}.sprite.json", i), "{}");
    }
    packer.Write(folder.Path("packed"));
    // The packed file is read into memory once, so that the timed loop does not depend on the
    // disk.
    const std::string bytes = folder.Read("packed/icons");
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration opens a new bundle, so that sprites loaded by the iteration before cannot
        // answer the lookups.
        std::shared_ptr<Bundle> bundle = Bundle::Open("icons", std::make_shared<Testing::MemoryInput>(bytes));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            // The name asked for is the file's without its endings: s0 for s0.sprite.json.
            // Building that name is part of the timed work.
            benchmark::DoNotOptimize(bundle->TryLoadFirstNamed(Format("s{0}", i), TypeOf<Sprite>()));
        }
        state.PauseTiming();
        // Released by hand within the pause. Left to the end of the scope, the bundle would be
        // torn down on the clock.
        bundle.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SpritesByName)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseToggles = Bench::Sized(100, 10);

/// A click in a radio group, which switches every other toggle off.
void ToggleGroupClick(benchmark::State& state) {
    StartEngine();
    const std::string toggles = List(Count(state, kBaseToggles), [](int) {
        // The toggles are all alike, so the index is ignored. The group path ".." leads from each
        // toggle to its parent, which carries the group component.
        return std::string(
            R"({"components": {"Engine.RectTransform": {}, "Quarlow.UI.UIWrap.MirvToggle": {"m_Group": ".."}}})");
    });
    const Ref<SceneObject> group = ReadObject(R"({"components": {"Engine.RectTransform": {},
        "Quarlow.UI.UIWrap.MirvToggleGroup": {"m_AllowSwitchOff": true}}, "children": [)" +
                                              toggles + "]}");
    for (auto _ : state) {
        // Two toggles take turns, so that each call turns on one that the other's click has
        // switched off. Setting the same one again would change nothing. An iteration is thus two
        // clicks, and the group needs at least two children.
        for (const int child : {0, 1}) {
            group->Child(child).GetComponent<Quarlow::UI::UIWrap::MirvToggle>()->SetIsOn(true);
        }
    }
    DestroyImmediate(group);
}
BENCHMARK(ToggleGroupClick)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseCharacters = Bench::Sized(1'000, 100);

/// A line feed put before every character of a text, as the text tool breaks lines.
void TextLineFeeds(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseCharacters);
    const std::string text(static_cast<std::size_t>(count), 'x');
    const Ref<SceneObject> object =
        ReadObject(R"({"components": {"Engine.RectTransform": {}, "Engine.Text": {}}})");
    const Ref<Engine::Text> graphic = object->GetComponent<Engine::Text>();
    std::set<int> everyCharacter;
    for (int i = 0; i < count; ++i) {
        // Holds the positions 0 to count - 1, one for each character, the first included.
        everyCharacter.insert(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The timed call changes the text, so each iteration puts the plain one back and lays it
        // out again. Without this, later iterations would work on a text that already has its line
        // feeds.
        graphic->SetText(text);
        graphic->Layout();
        state.ResumeTiming();
        Quarlow::UI::ToggleLineFeeds(*graphic, everyCharacter);
    }
    DestroyImmediate(object);
}
BENCHMARK(TextLineFeeds)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

const int kBaseCameras = Bench::Sized(20, 5);

/// One frame of as many cameras, which render in the order of their depths.
void CamerasInAFrame(benchmark::State& state) {
    StartEngine();
    const int count = Count(state, kBaseCameras);
    const std::string cameras = List(count, [count](int i) {
        // Depths fall as the index rises: five cameras get 5, 4, 3, 2, 1. The order in which they
        // are listed is therefore the reverse of ascending depth, which gives the ordering real
        // work to do. The empty culling mask selects no layer, so the cost is that of the cameras
        // and not of objects drawn.
        return R"({"components": {"Engine.Camera": {"depth": )" + std::to_string(count - i) +
               R"(, "cullingMask": 0}}})";
    });
    const Ref<SceneObject> root = ReadObject(R"({"children": [)" + cameras + "]}");
    for (auto _ : state) {
        // Rendering is called directly and not through FrameLoop, so the figure leaves out the
        // rest of a frame.
        Rendering::RenderFrame();
    }
    DestroyImmediate(root);
}
BENCHMARK(CamerasInAFrame)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

// The second string of each entry repeats the name of a function registered above. The compiler
// does not check the two against each other, so a renamed benchmark must be renamed here as well,
// and a new one needs an entry of its own to appear in the list.
std::vector<Bench::Ratio> Readers::TimelineRatios() {
    return {
        Growth("material, properties", "MaterialProperties"),
        Growth("material, keywords", "MaterialKeywords"),
        Growth("animator controller, parameters", "AnimatorParameters"),
        Growth("animator controller, states", "AnimatorStates"),
        Growth("timeline, bindings by name", "TimelineBindings"),
        Growth("timeline, clips in one frame", "TimelineClipsInOneFrame"),
        Growth("clip, curves on children, a frame", "ClipCurvesOnChildren"),
        Growth("clip, events on a short loop, a frame", "ClipEventsOnAShortLoop"),
        Growth("bundle, sprites by name", "SpritesByName"),
        Growth("toggle group, a click", "ToggleGroupClick"),
        Growth("text, line feeds put in", "TextLineFeeds"),
        Growth("cameras, a frame", "CamerasInAFrame"),
    };
}
