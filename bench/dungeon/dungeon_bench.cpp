/*
 * Splits the generation of a dungeon into the part up to the last progress report and the bake
 * after it, and times the minimap on square maps of growing size. The dungeons are generated once,
 * with a callback that notes the time of the progress reports, and the two Report benchmarks
 * merely hand out the stored seconds. MiniMap does its work inside the timed loop, on maps that
 * WritePackage has packed. The package therefore has to be written before the engine and the
 * loader start.
 */
#include "app/lua/lua_manager.h"
#include "app/root/client.h"
#include "dungeon/drivers/dungeon_driver.h"
#include "dungeon/minimap/mini_map.h"
#include "engine/engine.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "support/content_package.h"
#include "support/dungeon_content.h"
#include "support/ratio.h"

namespace {

using namespace Quarlow;
using Clock = std::chrono::steady_clock;
namespace Content = Testing::DungeonContent;

const int kDungeons = Bench::Sized(8, 2);
/// Sides of square maps: 16 times the cells, and 100 times (the second a dungeon of 300 x 300).
constexpr int kMiniMapSides[] = {50, 200, 30, 300};

/// Seconds up to the last progress report, and from there on, which is the bake.
struct Generation {
    double building;
    double baking;
};

std::vector<Generation> MeasureGenerations() {
    Clock::time_point start;
    Clock::time_point built;
    Scripting::Environment& lua = Lua::LuaManager::CreateLuaEnv();
    // The report of exactly 0.1 marks the start, and each other one overwrites `built`, which ends
    // up holding the time of the latest report.
    lua.SetGlobal("progress",
                  std::function<void(std::string, double)>([&](const std::string&, double progress) {
                      (progress == 0.1 ? start : built) = Clock::now();
                  }));
    // The two event functions do nothing here, so that they add next to nothing to the measured
    // time.
    lua.Run(R"(local function ignore() end
               SceneManager = {GenDungeonProgressCallback = progress}
               EventManager = {Temp = {AddJumpPoint = ignore, AddDynamicEnemyBattleEvent = ignore}})");
    const Engine::Scene scene = Engine::ReadScene("dungeon", Content::Scene());
    Bench::Step();
    Bench::Step();

    std::vector<Generation> generations;
    for (int i = 0; i < kDungeons; ++i) {
        // Steps until `built` has moved, which ends the loop after the first frame with a report
        // other than 0.1. The later reports and the bake have to fall within that one frame for
        // the split to be right.
        for (const Clock::time_point last = built; built == last;) {
            Bench::Step();
        }
        using Seconds = std::chrono::duration<double>;
        // The clock is read right after the frame that baked: with a start at 2.0 s, a last report
        // at 2.5 s and now 2.9 s, building took 0.5 s and baking 0.4 s.
        generations.push_back({Seconds(built - start).count(), Seconds(Clock::now() - built).count()});
        SceneObject::Find("Driver")->GetComponent<G7::Scene::DungeonDriver>()->restart();
    }
    Engine::Scenes::Remove(scene);
    return generations;
}

/// Both parts are those of the same dungeons.
void Report(benchmark::State& state, double Generation::*part) {
    // Measured by whichever of the two benchmarks comes first, and kept for the other.
    static const std::vector<Generation> generations = MeasureGenerations();
    std::size_t next = 0;
    for (auto _ : state) {
        state.SetIterationTime(generations.at(next++).*part);
    }
}
// Manual time, since the loop only replays stored numbers. The iterations are fixed at the number
// of dungeons, because one more would make at() throw.
BENCHMARK_CAPTURE(Report, building, &Generation::building)->UseManualTime()->Iterations(kDungeons);
BENCHMARK_CAPTURE(Report, baking, &Generation::baking)->UseManualTime()->Iterations(kDungeons);

void MiniMap(benchmark::State& state) {
    const auto [handle, source] = Assets::ResourceLoader::LoadAssetSync<SceneObject>("ui", "minimap");
    const Assets::AssetLease lease(handle);
    for (auto _ : state) {
        const Ref<SceneObject> object = Engine::Instantiate(*source);
        const auto map = G7::Scene::MiniMap::MiniMap::GetMiniMap(*object);
        // The side is the map's name: for 200, WritePackage has put 200_block.xml and 200_trap.xml
        // into the bundle "ui".
        map->Init("ui", std::to_string(state.range(0)));
        map->GenerateMiniMap();
        Destroy(object);
        Bench::Step();
    }
}
BENCHMARK(MiniMap)
    ->Arg(kMiniMapSides[0])
    ->Arg(kMiniMapSides[1])
    ->Arg(kMiniMapSides[2])
    ->Arg(kMiniMapSides[3]);

void WritePackage(const Testing::ScratchFolder& package) {
    auto bundles = Content::Bundles();
    Content::Files& ui = bundles["ui"] = Content::MiniMapFiles();
    for (const int side : kMiniMapSides) {
        const auto pillars = [](Vector2Int cell) {
            // Blocks one cell in five: x = 0, 5, 10 in row 0 and x = 3, 8, 13 in row 1. No two
            // blocked cells touch, even at a corner, and the share of pillars stays the same for
            // each side.
            return (cell.x + 2 * cell.y) % 5 == 0 ? Content::Blocked(cell) : "";
        };
        // The blocking map grows with the side, while the trap map is a single empty cell for all
        // of them.
        ui[Format("{0}_block.xml", side)] = Content::MapFile("BlockingMapType", "map", {side, side}, pillars);
        ui[Format("{0}_trap.xml", side)] =
            Content::MapFile("TrapMapType", "map", {1, 1}, [](Vector2Int) { return ""; });
    }
    Engine::BundlePacker packer;
    for (const auto& [bundle, files] : bundles) {
        for (const auto& [path, bytes] : files) {
            packer.Add(bundle, path, bytes);
        }
    }
    package.Write("app.json", R"({"layers": {"Tile": 8}})");
    Bench::WriteContent(package, packer);
}

} // namespace

int main(int argc, char** argv) {
    const Testing::ScratchFolder package;
    const Testing::ScratchFolder data;
    WritePackage(package);
    RegisterClient();
    Engine::Start({.packagePath = package.Path(), .dataPath = data.Path()});
    Bench::StartLoader();
    // For the minimap the last number is one and a half times the growth in cells: 24 for 16
    // times, 150 for 100 times.
    const int status =
        Bench::Run(argc, argv,
                   {{"layout, decoration and objects / bake", "Report/building", "Report/baking", 1},
                    {"minimap, 16 times the cells", "MiniMap/200", "MiniMap/50", 24},
                    {"minimap, 100 times the cells", "MiniMap/300", "MiniMap/30", 150}});
    Engine::Shutdown();
    return status;
}
