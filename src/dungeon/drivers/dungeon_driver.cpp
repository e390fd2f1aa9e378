/*
 * Builds a dungeon from room templates and decides when to do so. `OnFrame` starts the first
 * build, `generate` wraps it so that a failure removes the half-made objects, and `Build` runs the
 * steps: layout, decoration, rooms, jump point, events. The blocking map links these steps: trees
 * close cells in it, and monsters and the jump point then choose among those still open. Between
 * steps, scripts are told the progress. Later, `OnFixedStep` takes away monsters on request, and
 * `restart` asks for another build.
 */
#include "dungeon/drivers/dungeon_driver.h"

#include "app/lua/lua_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "dungeon/actor/interactive_test.h"
#include "dungeon/decoration/carpet_decorator.h"
#include "dungeon/decoration/monster_decorator.h"
#include "dungeon/decoration/tree_decorator.h"
#include "dungeon/instantiation/prop_instantiation.h"
#include "dungeon/instantiation/room_instantiation.h"
#include "engine/navigation/mesh/ground.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "scene/walking/custom_nav_mesh_builder.h"

#include <unordered_set>

namespace Quarlow::G7::Scene {
namespace {

using namespace Map::Decorator;
using namespace Map::Instantiation;
using Map::Generator::BlockingType;
using Map::Generator::Generator;

constexpr int kIdleFrames = 2;

// Names with the number of copies: the seven entries ask for nine rooms.
constexpr std::pair<const char*, int> kPredefinedRooms[] = {
    {"firstscene_7x7_1", 2},  {"firstscene_7x7_2", 2},  {"firstscene_7x12_1", 1}, {"firstscene_8x10_1", 1},
    {"firstscene_10x8_1", 1}, {"firstscene_12x7_1", 1}, {"firstscene_15x9_1", 1},
};

/// Scripts compare the value with their own literals, so it is a double, or at the end the integer 1. They
/// know every driver by the one name.
void ReportProgress(const LuaValue& progress) {
    Lua::LuaManager::RequireLuaEnv().CallGlobal("SceneManager.GenDungeonProgressCallback", "GenDungeonTest",
                                                progress);
}

// The start is one cell in from the first room's low corner on both axes: a room at (4, 6) gives
// (5, 7). There must be a room.
Vector3 get_actor_init_pos(const Generator& layout) {
    return CellToWorld(At(layout.Rooms(), 0).Area.Min() + Vector2Int::One());
}

std::string Symbol(const Region::CellType& cell) {
    switch (cell.Type) {
    case BlockingType::Blocking:
        return "$";
    case BlockingType::Floor:
        return "#";
    // Hexadecimal keeps an index up to 15 to one character, so the columns line up: 11 is B.
    case BlockingType::Room:
        return Format("{0:X}", cell.Index);
    default:
        return " ";
    }
}

} // namespace

void DungeonSettings::CheckBounds() const {
    // The bounds are upper ones, and a value equal to its bound passes. Of a block size, the
    // larger side counts.
    const struct {
        std::string_view name;
        int value;
        int bound;
    } settings[] = {
        {"Width", Width, kMaxCells},
        {"Height", Height, kMaxCells},
        {"MinInterval", MinInterval, kMaxCells},
        {"MinGrassBlockSize", std::max(MinGrassBlockSize.x, MinGrassBlockSize.y), kMaxPatchSide},
        {"MaxGrassBlockSize", std::max(MaxGrassBlockSize.x, MaxGrassBlockSize.y), kMaxPatchSide},
        {"TotalDensity", TotalDensity, kMaxCount},
        {"MinGrassNumInUnitBlock", MinGrassNumInUnitBlock, kMaxPerCell},
        {"MinGrassNumInTile", MinGrassNumInTile, kMaxPerCell},
        {"MaxGrassNumInTile", MaxGrassNumInTile, kMaxPerCell},
        {"MinTreeNum", MinTreeNum, kMaxCount},
        {"MinTreeDistance", MinTreeDistance, kMaxCells},
        {"MinCarpetNum", MinCarpetNum, kMaxCount},
        {"MinCarpetDistance", MinCarpetDistance, kMaxCells},
        {"MinMonsterNum", MinMonsterNum, kMaxCount},
    };
    for (const auto& [name, value, bound] : settings) {
        if (value > bound) {
            throw ArgumentOutOfRange(Format("{0} is {1}, more than its bound of {2}", name, value, bound));
        }
    }
    // With Width and Height at 0 the rooms decide the size, so `Build` checks again once the
    // layout can tell it.
    CheckMapSize({Width, Height});
}

void DungeonSettings::CheckMapSize(Vector2Int cells) const {
    if (CustomNavMeshBuilder::CarriesMap(cells)) {
        return;
    }
    const std::string source =
        Width == 0 && Height == 0
            ? Format("Width and Height are 0, and the rooms make a map of up to {0} x {1} cells,", cells.x,
                     cells.y)
            : Format("Width {0} and Height {1} make a map", Width, Height);
    throw ArgumentOutOfRange(
        Format("{0} larger than a navigation mesh carries: it holds {1} tiles, and a square "
               "map of at most {2} x {2} cells",
               source, Engine::Ground::kMaxTiles, CustomNavMeshBuilder::kMaxSquareMap));
}

// `Actor` must be set: `Build` dereferences `actor_` to hand over the events.
Description<DungeonDriver> DungeonDriver::Describe() {
    return Engine::Declare<DungeonDriver, Component>("Quarlow.G7.Scene.DungeonDriver")
        .Field("Width", &DungeonDriver::Width)
        .Field("Height", &DungeonDriver::Height)
        .Field("MinInterval", &DungeonDriver::MinInterval)
        .Field("MinGrassBlockSize", &DungeonDriver::MinGrassBlockSize)
        .Field("MaxGrassBlockSize", &DungeonDriver::MaxGrassBlockSize)
        .Field("TotalDensity", &DungeonDriver::TotalDensity)
        .Field("MinGrassNumInUnitBlock", &DungeonDriver::MinGrassNumInUnitBlock)
        .Field("MinGrassNumInTile", &DungeonDriver::MinGrassNumInTile)
        .Field("MaxGrassNumInTile", &DungeonDriver::MaxGrassNumInTile)
        .Field("TreeDensity", &DungeonDriver::TreeDensity)
        .Field("MinTreeNum", &DungeonDriver::MinTreeNum)
        .Field("MinTreeDistance", &DungeonDriver::MinTreeDistance)
        .Field("CarpetDensity", &DungeonDriver::CarpetDensity)
        .Field("MinCarpetNum", &DungeonDriver::MinCarpetNum)
        .Field("MinCarpetDistance", &DungeonDriver::MinCarpetDistance)
        .Field("MonsterDensity", &DungeonDriver::MonsterDensity)
        .Field("MinMonsterNum", &DungeonDriver::MinMonsterNum)
        .Field("Actor", &DungeonDriver::actor_)
        .AfterLoad(&DungeonDriver::CheckSettings);
}

// The first two calls just count; building starts with the third. When a build fails, `generated_`
// stays false and the next call tries again, unless `refused_` records that the map's size was
// turned down.
void DungeonDriver::OnFrame() {
    if (idleFrames_ < kIdleFrames) {
        ++idleFrames_;
    } else if (!generated_ && !refused_) {
        generate_predefined();
    }
}

void DungeonDriver::OnFixedStep() {
    // The request is taken and cleared in one step, so it is handled once even if no monster
    // matches. Cell (0, 0) stands for no request.
    const Vector2Int cell = std::exchange(RemovalRequest(), {});
    if (cell == Vector2Int::Zero()) {
        return;
    }
    // Monsters already destroyed are skipped. Positions are compared with `==`, so a monster is
    // found as long as it stands where its cell put it.
    const auto found = std::ranges::find_if(monsters_, [cell](Ref<SceneObject> monster) {
        return monster && monster->GetTransform().Position() == CellToWorld(cell);
    });
    if (found != monsters_.end()) {
        // The reference is read before `erase` makes the iterator invalid.
        Destroy(*found);
        monsters_.erase(found);
    }
}

// Scripts run inside `Build` through `ReportProgress` and may call this then; `generating_` keeps
// a second build from starting within the first. Until a dungeon has been completed, the call does
// nothing.
void DungeonDriver::restart() {
    if (generated_ && !generating_) {
        Regenerate();
    }
}

void DungeonDriver::generate_predefined() {
    RoomConfig config;
    for (const auto& [name, copies] : kPredefinedRooms) {
        config.push_back({RoomBundle(), name, copies});
    }
    generate(config);
}

void DungeonDriver::generate(const RoomConfig& config) {
    // Whatever hangs under the roots already is spared if the build fails.
    const std::vector<Ref<SceneObject>> before = RootChildren();
    generating_ = true;
    // This also runs when an exception leaves; otherwise `restart` would be ignored from then on.
    const ScopeExit finish([this] { generating_ = false; });
    try {
        Build(config);
    } catch (...) {
        // Just the objects are undone: `layout_` and `monsters_` keep what the failed build
        // stored, so `monsters_` may then refer to destroyed objects.
        const std::unordered_set<Ref<SceneObject>> spared(before.begin(), before.end());
        for (const Ref<SceneObject> child : RootChildren()) {
            if (!spared.contains(child)) {
                Destroy(child);
            }
        }
        throw;
    }
    generated_ = true;
}

void DungeonDriver::Build(const RoomConfig& config) {
    rooms_.LoadTemplates(config);
    Generator layout(Width, Height, MinInterval, rooms_.Templates());
    try {
        // The largest size is known before `Generate`, so a map that is too large stops here,
        // before anything is laid out.
        CheckMapSize(layout.LargestSize());
    } catch (const ArgumentOutOfRange&) {
        refused_ = true;
        throw;
    }
    ReportProgress(0.1);

    layout.Generate();
    // The decorators keep references into the area, so the layout moves to its lasting place
    // before they are made. If `Generate` throws, the previous layout is still there.
    layout_ = std::move(layout);
    Dungeon dungeon{rooms_.combine_blocking_maps(*layout_), {}, get_actor_init_pos(*layout_)};
    ReportProgress(0.5);

    AddGrass();
    ReportProgress(0.6);
    // Trees come before monsters and the jump point, since they close cells in the blocking map
    // that both read.
    AddTree(dungeon);
    ReportProgress(0.7);
    AddCarpet();
    ReportProgress(0.8);
    Map::EventMap events = AddMonster(dungeon);
    ReportProgress(0.9);

    RoomInstantiation(*TileRoot(), layout_->Area(), layout_->Rooms()).Instantiate();
    OnInstantiated(dungeon);
    gen_jumppoint(dungeon);
    actor_->GetComponent<InteractiveTest>()->LoadFromMemory(std::move(events), nullptr);
    ReportProgress(1);
    OnAnnounced(dungeon);
}

void DungeonDriver::AddGrass() {
    GrassDecorator decorator(layout_->Area(), *this);
    const Map::GrassPlacement grass = decorator.get_grass_list();
    RandomOffsetInstantiation(*PropRoot(), layout_->Area(), grass, decorator.GetTemplatePaths())
        .Instantiate();
}

void DungeonDriver::AddTree(Dungeon& dungeon) {
    TreeDecorator decorator(layout_->Area());
    const Map::Placement& trees = decorator.place_trees(TreeDensity, MinTreeNum, MinTreeDistance);
    decorator.decorate_blocking(dungeon.blockingMap);
    dungeon.trees = trees.Keys();
    FixedOffsetInstantiation(*PropRoot(), trees, TreeDecorator::GetTemplatePaths(), layout_->Area(),
                             TreeDecorator::get_tile_offset())
        .Instantiate();
}

void DungeonDriver::AddCarpet() {
    // Held by value: the decorator is a temporary and is gone after this statement.
    const Map::Placement carpets =
        CarpetDecorator(layout_->Area()).place_carpet(CarpetDensity, MinCarpetNum, MinCarpetDistance);
    FixedOffsetInstantiation(*PropRoot(), carpets, CarpetDecorator::GetTemplatePaths(), layout_->Area(),
                             CarpetDecorator::get_tile_offset())
        .Instantiate();
}

Map::EventMap DungeonDriver::AddMonster(const Dungeon& dungeon) {
    MonsterDecorator decorator(layout_->Area(), dungeon.blockingMap);
    const Map::Placement& monsters = decorator.place_monsters(MonsterDensity, MinMonsterNum);
    decorator.decorate_blocking();
    FixedPosInstantiation instantiation(*PropRoot(), monsters, MonsterDecorator::GetTemplatePaths());
    instantiation.Instantiate();
    // Replaces the references of the previous dungeon; `OnFixedStep` and `gen_jumppoint` look
    // monsters up here.
    monsters_ = instantiation.Props();

    // Collected now and loaded by `Build` near the end, once the rooms stand.
    Map::EventMap events;
    decorator.decorate_interactive(events);
    return events;
}

void DungeonDriver::gen_jumppoint(const Dungeon& dungeon) {
    // Monsters' cells stay open in the blocking map, so they are listed here, along with the
    // start; tree cells are closed in the map already.
    std::unordered_set<Vector2Int, Base::KeyHash<Vector2Int>> taken{WorldToCell(dungeon.start)};
    for (const Ref<SceneObject> monster : monsters_) {
        if (monster) {
            taken.insert(WorldToCell(monster->GetTransform().Position()));
        }
    }
    const std::vector<Vector2Int> free = CellsWhere(layout_->Area(), [&](const Region::CellType& cell) {
        return dungeon.blockingMap(cell.X, cell.Y) && !taken.contains({cell.X, cell.Y});
    });
    if (free.empty()) {
        throw InvalidOperation("the dungeon has no free cell for its jump point");
    }

    Random random(Engine::Application::NextSeed());
    const Vector2Int cell = PickOne(free, random);
    InteractiveTest::AddJumpPoint(cell.x, cell.y);
    Engine::EngineLog::Log(Format("jumppoint: {0}, {1}", cell.x, cell.y));
    jumpPointEffect_.PlaceAt(CellToWorld(cell));
}

// A root that is missing adds nothing. The result is a list of its own, so `generate` can compare
// the children before and after a build.
std::vector<Ref<SceneObject>> DungeonDriver::RootChildren() const {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<SceneObject> root : {TileRoot(), PropRoot()}) {
        if (root) {
            children.insert(children.end(), root->Children().begin(), root->Children().end());
        }
    }
    return children;
}

void DungeonDriver::DestroyChildren(const SceneObject& parent) {
    for (const Ref<SceneObject> child : parent.Children()) {
        Destroy(child);
    }
}

const Generator& DungeonDriver::Layout() const {
    if (!layout_) {
        throw InvalidOperation("no dungeon has been laid out yet");
    }
    return *layout_;
}

// Before a dungeon has been laid out, `Layout` raises `InvalidOperation` and no file is written.
void DungeonDriver::DumpMap() const {
    const Region& area = Layout().Area();
    std::string text;
    // The first line is y = 0, so y grows downwards in the text.
    for (int y = 0; y < area.Height(); ++y) {
        for (int x = 0; x < area.Width(); ++x) {
            text += Symbol(area.Get(x, y));
        }
        text += '\n';
    }
    text += "\n\n";
    for (const Map::Generator::Room& room : Layout().Rooms()) {
        text += Format("id: {0:X}, type: {1}, pos: {2}\n", room.ID, room.Type, room.Area);
    }
    const std::string name = Config::ExternalName("dungeon_map.txt");
    Config::MakeOwnFile(name, Log::WarnMadeAnew("DungeonDriver"));
    WriteFileAtomically(Engine::Application::PersistentDataPath(), name, text);
}

} // namespace Quarlow::G7::Scene
