/*
 * Scatters trees and the like over the outdoor cells that can hold one. A density pass comes
 * first, under the stricter spacing, and draws under the looser one then fill up to the wanted
 * number. The finished cells get their kinds in one go and replace the placement kept in the
 * decorator, which `decorate_blocking` reads, so that has to follow `place_trees`.
 */
#include "dungeon/decoration/tree_decorator.h"

#include "core/helpers/extension_methods.h"
#include "engine/scene/system/application.h"

namespace Quarlow::G7::Scene::Map::Decorator {
namespace {

// The weights add up to 100, so nothing extra falls to the first entry.
constexpr WeightedName kTrees[] = {
    {"firstscene_map_tree_01", 8},  {"firstscene_map_tree_02", 8},  {"firstscene_map_tree_03", 16},
    {"firstscene_map_tree_04", 10}, {"firstscene_map_tree_05", 20}, {"firstscene_map_tree_06", 15},
    {"firstscene_map_tree_07", 10}, {"firstscene_map_stone_01", 5}, {"firstscene_map_wall_05", 2},
    {"firstscene_map_wall_06", 2},  {"firstscene_map_wall_07", 2},  {"firstscene_map_wall_08", 2},
};

bool CanHoldTree(const Region::CellType& cell) {
    const bool innerCorner = cell.Index == 11 || (cell.Index >= 15 && cell.Index <= 17);
    return IsOutdoors(cell) && !innerCorner;
}

} // namespace

TreeDecorator::TreeDecorator(const Region& region)
    : region_(region), random_(Engine::Application::NextSeed()) {}

const Placement& TreeDecorator::place_trees(int density, int minNum, int minDistance) {
    const std::vector<Vector2Int> cells = CellsWhere(region_, CanHoldTree);
    std::vector<Vector2Int> chosen = DensityPass(cells, density, ApartOnBothAxes(minDistance), random_);
    trees_ =
        Plant(TopUpCells(std::move(chosen), minNum, cells, ApartInRadius(minDistance), random_), random_);
    return trees_;
}

void TreeDecorator::decorate_blocking(Grid<bool>& blockingMap) const {
    for (const auto& [cell, name] : trees_) {
        blockingMap[cell] = false;
    }
}

TemplatePaths TreeDecorator::GetTemplatePaths() {
    TemplatePaths paths;
    AddTemplatePaths(paths, kTrees);
    return paths;
}

TileOffsets TreeDecorator::get_tile_offset() {
    constexpr float kShift = 0.2F;
    TileOffsets offsets;
    // Keys run from 1 to 9, with z outermost: 1 is (0.2, 0, -0.2), 5 the centre and 9 (-0.2, 0,
    // 0.2).
    for (const float z : {-kShift, 0.0F, kShift}) {
        for (const float x : {kShift, 0.0F, -kShift}) {
            offsets.Add(static_cast<int>(offsets.Size()) + 1, {x, 0, z});
        }
    }
    return offsets;
}

// With a distance of 3, a tree at (0, 0) rules out (3, 1), because y differs by 1; `ApartInRadius`
// allows it, since 10 is at least 9.
Spacing TreeDecorator::ApartOnBothAxes(int minDistance) {
    return [minDistance](Vector2Int cell, std::span<const Vector2Int> trees) {
        return std::ranges::all_of(trees, [&](Vector2Int tree) {
            return std::abs(tree.x - cell.x) >= minDistance && std::abs(tree.y - cell.y) >= minDistance;
        });
    };
}

Spacing TreeDecorator::ApartInRadius(int minDistance) {
    // No cell holds two trees, whatever the setting.
    const std::int64_t radius = std::max(minDistance, 1);
    // Squares are compared in 64 bits, so that a large distance does not overflow.
    return [radius](Vector2Int cell, std::span<const Vector2Int> trees) {
        return std::ranges::all_of(trees, [&](Vector2Int tree) {
            return Common::ExtensionMethods::Dist2(tree, cell) >= radius * radius;
        });
    };
}

Placement TreeDecorator::Plant(std::span<const Vector2Int> cells, Random& random) {
    Placement trees;
    for (const Vector2Int cell : cells) {
        trees.Add(cell, pick_random_item(kTrees, random));
    }
    return trees;
}

} // namespace Quarlow::G7::Scene::Map::Decorator
