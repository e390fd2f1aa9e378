/*
 * Times the loading of maps, scenes, atlases, bundle manifests and languages, and the packing of
 * bundles, on texts generated to grow with the benchmark's argument. A benchmark builds its text
 * first, calls Prepare before it touches the engine, and then loads the text again and again,
 * clearing the world or the library between rounds so that no round inherits the last one's
 * objects. Most scenes go through LoadSceneText and most maps through LoadMap; the others have
 * loops of their own because they do more between loading and clearing. The ratios at the end
 * refer to the benchmarks by name.
 */
#include "app/root/client.h"
#include "assets/loader/mirv_asset_bundle_manifest.h"
#include "base/async/main_thread.h"
#include "base/format.h"
#include "base/zip/zip_reader.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/content/asset_library.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/content/scene_asset.h"
#include "engine/scene/content/scene_loader.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "growth.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/maps/interactive_map_loader.h"
#include "scene/maps/tile_map_loader.h"
#include "scene/maps/trap_map_loader.h"
#include "support/memory_input.h"
#include "support/scratch_folder.h"
#include "ui/language/language_asset.h"

#include <malloc.h>

#include <string>

// Maps, scenes, bundles' parts and manifests, and languages, each in the shape that once cost more than its
// bytes.

namespace {

using namespace Quarlow;
using namespace Engine;

/// Points at whatever a scene's path or a bundle's address names.
struct Pointer : Component {
    // The generated scenes spell out this type name and these two field names, so a change here
    // must be made in their texts as well.
    static Description<Pointer> Describe() {
        return Declare<Pointer, Component>("Bench.Pointer")
            .Field("target", &Pointer::target)
            .Field("sprite", &Pointer::sprite);
    }

    // Filled from a path within the scene: "/R1" from the root, "../C1" by way of the parent, "."
    // for the object itself.
    Ref<SceneObject> target;
    // Filled from an address in a library, such as "@sheet#s0" for one sprite of an atlas.
    AssetRef<Sprite> sprite;
};

/// The engine's types and a main thread, for the first benchmark of this file that runs.
void Prepare() {
    // The benchmark library may call a function several times while it settles the number of
    // iterations; a static's initialiser runs once in the process, so the types are registered
    // once.
    static const bool prepared = [] {
        MainThread::Claim();
        RegisterClient();
        RegisterType<Pointer>();
        return true;
    }();
    (void)prepared;
}

/// The heap that the calling thread's allocations hold, in megabytes.
double HeapMegabytes() {
    // Counts whatever is allocated at the moment, related or not, so only the difference of two
    // readings tells what a load holds.
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

void CountBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}

// Maps: regions that each declare the largest grid and name one cell.

const int kBaseRegions = Bench::Sized(40, 4);

// The size is written once for the map and again in every region, and the item is itself a format
// whose {0} becomes the cell. The root must be the element name that the loader in question reads.
std::string LargeRegions(std::string_view root, int regions, std::string_view size, std::string_view item) {
    std::string text = Format("<{0}><Name>bench</Name>{1}", root, size);
    for (int i = 0; i < regions; ++i) {
        text += Format("<Region>{0}<Position><x>0</x><z>0</z></Position>", size);
        // Cells run along the diagonal from 0 to 29 and start over: region 31 names cell 1, 1.
        // That keeps them inside the smallest regions used here, which are 32 wide.
        text += Format(item, i % 30);
        text += "</Region>";
    }
    return text + Format("</{0}>", root);
}

// One loader serves all the loads. The untimed load fills it first, so the timed ones measure
// loading into a loader that has already held this map.
template <class Loader>
void LoadMap(benchmark::State& state, Loader loader, const std::string& text) {
    Prepare();
    const auto asset = MakeAsset<TextAsset>(text);
    asset->SetName("bench");
    // Once, outside the time: reading the heap's figures walks all of it.
    const double before = HeapMegabytes();
    loader.Load(*asset);
    // Read while the loader is still alive, so that what it keeps of the map is in the difference.
    state.counters["MB held"] = HeapMegabytes() - before;
    for (auto _ : state) {
        loader.Load(*asset);
        benchmark::DoNotOptimize(loader.Width());
    }
    CountBytes(state, text.size());
}

// 4,194,304 cells, so 40 regions of this size declare about 168 million while naming 40.
constexpr std::string_view kLargest = "<Size><width>2048</width><height>2048</height></Size>";

void ReadTileMapRegions(benchmark::State& state) {
    const int regions = kBaseRegions * static_cast<int>(state.range(0));
    LoadMap(state, G7::Scene::MapLoader::TileMapLoader(false),
            LargeRegions("TileMapType", regions, kLargest,
                         "<Point><Position><x>{0}</x><z>{0}</z></Position><Type>ground_05</Type></Point>"));
}
BENCHMARK(ReadTileMapRegions)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

void ReadTrapMapRegions(benchmark::State& state) {
    const int regions = kBaseRegions * static_cast<int>(state.range(0));
    LoadMap(state, G7::Scene::MapLoader::TrapMapLoader(),
            LargeRegions("TrapMapType", regions, kLargest,
                         "<Trap><Position><x>{0}</x><z>{0}</z></Position><Type>1</Type><ID>2</ID></Trap>"));
}
BENCHMARK(ReadTrapMapRegions)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// Each region is kept, so a hundred times as many stay within the largest grid in all.
void ReadBlockingMapRegions(benchmark::State& state) {
    // A region here has 32 x 32 cells, so 4,000 of them come to 4,096,000, just under the
    // 4,194,304 of a grid 2048 wide and high.
    const int regions = kBaseRegions * static_cast<int>(state.range(0));
    LoadMap(state, G7::Scene::MapLoader::BlockingMapLoader(false),
            LargeRegions("BlockingMapType", regions, "<Size><width>32</width><height>32</height></Size>",
                         "<Point Type=\"true\"><x>{0}</x><z>{0}</z></Point>"));
}
BENCHMARK(ReadBlockingMapRegions)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

const int kBasePoints = Bench::Sized(1'000, 100);

void ReadInteractiveMapPoints(benchmark::State& state) {
    const int points = kBasePoints * static_cast<int>(state.range(0));
    std::string text = "<InteractiveMapType><Size><width>1</width><height>1</height></Size>";
    // No two points share a cell: x runs from 0 to 96, then z moves on by 4096. Point 100 lies at
    // 3, 4096. All but the first lie outside the 1 x 1 that the map declares.
    for (int i = 0; i < points; ++i) {
        text += Format("<Point><Position><x>{0}</x><z>{1}</z></Position><Type>2</Type></Point>", i % 97,
                       i / 97 * 4096);
    }
    text += "</InteractiveMapType>";
    Prepare();
    const auto asset = MakeAsset<TextAsset>(text);
    for (auto _ : state) {
        // A new loader every round, unlike in LoadMap, so its construction and destruction are
        // part of the time.
        G7::Scene::MapLoader::InteractiveMapLoader loader;
        loader.Load(*asset);
        benchmark::DoNotOptimize(loader.Get(0, 0));
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadInteractiveMapPoints)
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

// Scenes, loaded whole from a file each time.

const int kBaseObjects = Bench::Sized(500, 20);

/// Loads it, runs a frame and destroys it.
void LoadSceneText(benchmark::State& state, const std::string& text) {
    Prepare();
    const Testing::ScratchFolder folder;
    folder.Write("bench.scene.json", text);
    for (auto _ : state) {
        SceneLoader::LoadFile(folder.Path("bench.scene.json"));
        FrameLoop::RunFrame(0.02);
        // Inside the time, like the frame. Without it every round would add its objects to those
        // of the last, and the same names and paths would stand in the world more than once.
        DestroyWorld();
    }
    CountBytes(state, text.size());
}

/// Every root points at the next by its path.
void LoadPathsAmongRoots(benchmark::State& state) {
    const int objects = kBaseObjects * static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)";
    // The last root points back at the first, so each path has an object to find: with three, R0
    // names R1, R1 names R2 and R2 names R0. Doubled braces are Format's way of writing single
    // ones.
    for (int i = 0; i < objects; ++i) {
        text += Format(R"({{"name": "R{0}", "components": {{"Bench.Pointer": {{"target": "/R{1}"}}}}}},)", i,
                       (i + 1) % objects);
    }
    // Turns the comma after the last object into the end of the list. It needs at least one
    // object, since with none it would overwrite the opening bracket. The other generated texts
    // close their lists in the same way.
    text.back() = ']';
    LoadSceneText(state, text + "}");
}
BENCHMARK(LoadPathsAmongRoots)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// Every child of one root points at the next by its path.
void LoadPathsAmongChildren(benchmark::State& state) {
    const int objects = kBaseObjects * static_cast<int>(state.range(0));
    std::string text = R"({"objects": [{"name": "P", "children": [)";
    for (int i = 0; i < objects; ++i) {
        text += Format(R"({{"name": "C{0}", "components": {{"Bench.Pointer": {{"target": "../C{1}"}}}}}},)",
                       i, (i + 1) % objects);
    }
    text.back() = ']';
    // The children's list is closed above; this closes their parent, the list of objects and the
    // scene.
    LoadSceneText(state, text + "}]}");
}
BENCHMARK(LoadPathsAmongChildren)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Objects without names, each with a camera left at its defaults, so the frame that LoadSceneText
// runs has as many cameras in the world as the scene has objects.
void LoadCameras(benchmark::State& state) {
    const int objects = kBaseObjects * static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)";
    for (int i = 0; i < objects; ++i) {
        text += R"({"components": {"Engine.Camera": {}}},)";
    }
    text.back() = ']';
    LoadSceneText(state, text + "}");
}
BENCHMARK(LoadCameras)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// One object with a list of components of one type, each of which is claimed in turn, and its copy.
void LoadComponentsOfOneObject(benchmark::State& state) {
    const int components = kBaseObjects * static_cast<int>(state.range(0));
    std::string text = R"({"objects": [{"name": "Many", "components": {"Bench.Pointer": [)";
    for (int i = 0; i < components; ++i) {
        // Each component points at the object that holds it, so in the copy there are as many
        // references to the object itself to settle.
        text += R"({"target": "."},)";
    }
    text.back() = ']';
    text += "}}]}";
    Prepare();
    const Testing::ScratchFolder folder;
    folder.Write("bench.scene.json", text);
    for (auto _ : state) {
        SceneLoader::LoadFile(folder.Path("bench.scene.json"));
        // The copy is made between loading and destroying, which is why this does not go through
        // LoadSceneText. The object is found by name, so the world must hold no "Many" from an
        // earlier round.
        benchmark::DoNotOptimize(Instantiate(*SceneObject::Find("Many")));
        DestroyWorld();
    }
    CountBytes(state, text.size());
}
BENCHMARK(LoadComponentsOfOneObject)
    ->Arg(Readers::kOnce)
    ->Arg(Readers::kHundred)
    ->Unit(benchmark::kMillisecond);

/// As many objects as an atlas has sprites, each taking its own by address.
void LoadAtlasReferences(benchmark::State& state) {
    const int sprites = kBaseObjects * static_cast<int>(state.range(0));
    // A texture of a single pixel, shared by all the sprites, keeps the image's own cost out of
    // the way of the references.
    std::string atlas = R"({"texture": {"$type": "Engine.Texture2D", "image": [[[1, 1, 1]]]}, "sprites": {)";
    std::string scene = R"({"objects": [)";
    // Both texts grow together: sprite s7 of the atlas is taken by the eighth object of the scene,
    // and by no other.
    for (int i = 0; i < sprites; ++i) {
        atlas += Format(R"("s{0}": {{}},)", i);
        scene += Format(R"({{"components": {{"Bench.Pointer": {{"sprite": "@sheet#s{0}"}}}}}},)", i);
    }
    atlas.back() = '}';
    scene.back() = ']';
    Prepare();
    const Testing::ScratchFolder folder;
    // The file's name without its endings is its address: "sheet" in the scene's references, and
    // "bench" for the scene itself.
    folder.Write("sheet.atlas.json", atlas + "}");
    folder.Write("bench.scene.json", scene + "}");
    FolderLibrary library(folder.Path());
    for (auto _ : state) {
        SceneLoader::Load(*library.Load<SceneAsset>("bench"));
        DestroyWorld();
        // After the world is gone, so that no object still refers to a sprite when its library
        // lets go of it. The next round then loads the atlas and the scene anew.
        library.UnloadAll();
    }
    CountBytes(state, atlas.size() + scene.size());
}
BENCHMARK(LoadAtlasReferences)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Bundles: a ring, in which each needs every other indirectly, so that the manifest lists n times n names.

/// A hundred times the bytes of the manifest is ten times the bundles.
int RingSize(std::int64_t multiple) {
    // The names grow with the square of the bundles: 100 bundles list 100 x 99 = 9,900 names and
    // 1,000 list 999,000, about a hundred times as many.
    return Bench::Sized(100, 30) * (multiple == Readers::kHundred ? 10 : 1);
}

// Each bundle holds one small asset that names the next bundle's, and the last names the first.
// The packer is thus given n references and has to work out n times n - 1 dependencies from them.
void PackBundleRing(benchmark::State& state) {
    const int bundles = RingSize(state.range(0));
    Prepare();
    const Testing::ScratchFolder folder;
    std::size_t bytes = 0;
    for (auto _ : state) {
        BundlePacker packer;
        for (int i = 0; i < bundles; ++i) {
            packer.Add(Format("b{0}", i), "a.asset.json",
                       Format(R"({{"$type": "Engine.TextAsset", "next": "@b{0}:a"}})", (i + 1) % bundles));
        }
        packer.Write(folder.Path());
        // The size reported is that of the manifest the packer wrote, not of what it was given. It
        // is read back out of the "resources" bundle with the clock stopped.
        state.PauseTiming();
        bytes = Base::ZipReader(std::make_shared<Testing::MemoryInput>(folder.Read("resources")), "resources")
                    .Read("AssetBundleManifest.asset.json")
                    .size();
        state.ResumeTiming();
    }
    CountBytes(state, bytes);
}
BENCHMARK(PackBundleRing)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Writes the manifest of such a ring directly, each bundle listing all the others, so that only
// the reading is measured and not the packing.
void ReadBundleRingManifest(benchmark::State& state) {
    const int bundles = RingSize(state.range(0));
    std::string text = R"({"$type": "Engine.BundleManifest", "dependencies": {)";
    for (int i = 0; i < bundles; ++i) {
        text += Format(R"("b{0}": [)", i);
        for (int j = 0; j < bundles; ++j) {
            if (j != i) {
                text += Format(R"("b{0}",)", j);
            }
        }
        // Closes this bundle's list over its last comma. That takes a ring of two or more, since a
        // lone bundle has no other to list and its opening bracket would be lost.
        text.back() = ']';
        text += ',';
    }
    text.back() = '}';
    Prepare();
    const Testing::ScratchFolder folder;
    folder.Write("AssetBundleManifest.asset.json", text + "}");
    FolderLibrary library(folder.Path());
    // Once, outside the time: reading the heap's figures walks all of it.
    {
        const double before = HeapMegabytes();
        Assets::MirvAssetBundleManifest manifest;
        manifest.Load(*library.Load<BundleManifest>("AssetBundleManifest"));
        // The library lets go of its own copy before the second reading, so the difference is what
        // the loaded manifest keeps by itself. The block then frees that manifest before the timed
        // rounds begin.
        library.UnloadAll();
        state.counters["MB held"] = HeapMegabytes() - before;
    }
    for (auto _ : state) {
        Assets::MirvAssetBundleManifest manifest;
        manifest.Load(*library.Load<BundleManifest>("AssetBundleManifest"));
        state.PauseTiming();
        // Outside the time, but needed in every round, so that none starts with the last one's
        // manifest still in the library.
        library.UnloadAll();
        state.ResumeTiming();
        // Asked after the unloading, so the answer has to come from what the manifest took over in
        // Load.
        benchmark::DoNotOptimize(manifest.GetAllDependencies("b0"));
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadBundleRingManifest)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Languages: keys that share their remainders by many a table size.

const int kBaseKeys = Bench::Sized(400, 40);

void ReadLanguageKeys(benchmark::State& state) {
    const int keys = kBaseKeys * static_cast<int>(state.range(0));
    std::string numbers;
    std::string texts;
    for (int i = 0; i < keys; ++i) {
        // Every key is a multiple of 42043 (0, 42043, 84086 and so on), so all leave the remainder
        // 0 when divided by it. The product is an int: 40,000 keys reach 1,681,677,957, which
        // fits, but beyond 51,079 keys it would overflow.
        numbers += Format("{0},", i * 42043);
        texts += R"("t",)";
    }
    // JSON allows no comma after the last item. There must be at least one key, as an empty string
    // has nothing to pop.
    numbers.pop_back();
    texts.pop_back();
    // The texts serve as the paths too, so the three lists have the same length and each key has
    // both a text and a path.
    const std::string text = Format(R"({{"$type": "Quarlow.LanguageAsset", "ContentDicKeyList": [{0}],
        "ContentDicTextList": [{1}], "ContentDicPathList": [{1}]}})",
                                    numbers, texts);
    Prepare();
    const Testing::ScratchFolder folder;
    folder.Write("texts.asset.json", text);
    FolderLibrary library(folder.Path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.Load<LanguageAsset>("texts"));
        state.PauseTiming();
        // Unloaded between rounds with the clock stopped, so the time covers reading the file and
        // building the asset but not this call.
        library.UnloadAll();
        state.ResumeTiming();
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadLanguageKeys)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

// The second text of each entry must be the name under which the benchmark is registered above.
// The compiler does not check it, so renaming a benchmark means changing it here too.
std::vector<Bench::Ratio> Readers::SceneRatios() {
    return {
        Growth("tile map, regions of the largest grid", "ReadTileMapRegions"),
        Growth("trap map, regions of the largest grid", "ReadTrapMapRegions"),
        Growth("blocking map, regions", "ReadBlockingMapRegions"),
        Growth("interactive map, points", "ReadInteractiveMapPoints"),
        Growth("scene, paths among roots", "LoadPathsAmongRoots"),
        Growth("scene, paths among children", "LoadPathsAmongChildren"),
        Growth("scene, cameras", "LoadCameras"),
        Growth("scene, components of one object", "LoadComponentsOfOneObject"),
        Growth("atlas references", "LoadAtlasReferences"),
        Growth("packer, a ring of bundles", "PackBundleRing"),
        Growth("manifest, a ring of bundles", "ReadBundleRingManifest"),
        Growth("language, keys of one remainder", "ReadLanguageKeys"),
    };
}
