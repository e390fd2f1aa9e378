/*
 * Draws cells for monsters from the walkable outdoor ones, first by density and then up to the
 * wanted number, and gives each a kind from the table. The placement stays in the decorator, and
 * both `decorate` methods walk through it, so they have to follow `place_monsters`.
 */
#include "dungeon/decoration/monster_decorator.h"

#include "dungeon/actor/interactive_test.h"
#include "engine/scene/system/application.h"
#include "scene/path_finding/spatial_a_star.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Decorator {
namespace {

struct Kind {
    const char* name;
    int configId;
};

constexpr Kind kMonsters[] = {{"Mon_Shitouren", 1001}};
constexpr const char* kMonsterBundle = "characters.battletestc.prefabs.assetbundle";
constexpr const char* kBattleEvent = "20001";

// Steps are counted along the axes: (0, 0) and (1, 1) are 2 apart and share the neighbour (1, 0),
// so the second is refused, while (2, 1) passes.
bool can_place_monster(Vector2Int cell, std::span<const Vector2Int> monsters) {
    return std::ranges::all_of(monsters, [cell](Vector2Int other) {
        return std::abs(other.x - cell.x) + std::abs(other.y - cell.y) > 2;
    });
}

// The result of the search is used unchecked, so `name` must be in `kMonsters`; the names in the
// placement are drawn from that table.
int ConfigIdOf(std::string_view name) {
    return std::ranges::find(kMonsters, name, &Kind::name)->configId;
}

} // namespace

MonsterDecorator::MonsterDecorator(const Region& region, const Grid<bool>& blockingMap)
    : region_(region), blockingMap_(blockingMap), random_(Engine::Application::NextSeed()) {}

const Placement& MonsterDecorator::place_monsters(int density, int minNum) {
    const std::vector<Vector2Int> cells = CellsWhere(region_, [this](const Region::CellType& cell) {
        return IsOutdoors(cell) && blockingMap_(cell.X, cell.Y);
    });
    std::vector<Vector2Int> chosen = DensityPass(cells, density, can_place_monster, random_);
    for (const Vector2Int cell : TopUpCells(std::move(chosen), minNum, cells, can_place_monster, random_)) {
        monsters_.Add(cell, PickOne(kMonsters, random_).name);
    }
    return monsters_;
}

void MonsterDecorator::decorate_blocking() const {
    for (const auto& [cell, name] : monsters_) {
        InteractiveTest::AddDynamicLuaBattleEvent(cell, std::to_string(ConfigIdOf(name)));
    }
}

void MonsterDecorator::decorate_interactive(EventMap& events) const {
    for (const auto& [cell, name] : monsters_) {
        for (const Vector2Int step : PathFinding::kSteps) {
            events.AddEvent(cell + step, kBattleEvent);
        }
    }
}

TemplatePaths MonsterDecorator::GetTemplatePaths() {
    TemplatePaths paths;
    AddTemplatePaths(paths, kMonsters, kMonsterBundle);
    return paths;
}

} // namespace Quarlow::G7::Scene::Map::Decorator
