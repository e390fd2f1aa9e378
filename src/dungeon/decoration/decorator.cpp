/*
 * Fills a region with grass and trees: each kind is first placed as data and then handed to an
 * instantiation that makes the objects. Trees are placed by a density pass over the outdoor cells,
 * followed by random draws that add more.
 */
#include "dungeon/decoration/decorator.h"

#include "dungeon/decoration/tree_decorator.h"
#include "dungeon/instantiation/prop_instantiation.h"
#include "engine/scene/system/application.h"

namespace Quarlow::G7::Scene::Map::Decorator {
namespace {

using Instantiation::FixedPosInstantiation;
using Instantiation::RandomOffsetInstantiation;

// The weights add up to 100, so each can be read as a percentage.
constexpr WeightedName kSpecialGrass[] = {
    {"firstscene_map_grass_03", 10},    {"firstscene_map_grass_05", 15}, {"firstscene_map_grass_08", 10},
    {"firstscene_map_grass_11", 15},    {"firstscene_map_grass_12", 20}, {"firstscene_map_mashroom_01", 15},
    {"firstscene_map_mashroom_02", 15},
};

} // namespace

Decorator::Decorator(const Region& region, const GrassSettings& settings)
    : region_(region), grass_(region, settings, kSpecialGrass), random_(Engine::Application::NextSeed()) {}

void Decorator::fill_grass() {
    const GrassPlacement grass = get_grass_list();
    RandomOffsetInstantiation(nullptr, region_, grass, grass_.GetTemplatePaths(),
                              RandomOffsetInstantiation::Depths::MayRepeat)
        .Instantiate();
}

void Decorator::fill_tree(int possibility, int minNum, int minDistance) {
    const Placement trees = place_trees(possibility, minNum, minDistance);
    FixedPosInstantiation(nullptr, trees, TreeDecorator::GetTemplatePaths()).Instantiate();
}

Placement Decorator::place_trees(int possibility, int minNum, int minDistance) {
    const std::vector<Vector2Int> cells = CellsWhere(region_, IsOutdoors);
    std::vector<Vector2Int> trees =
        DensityPass(cells, possibility, TreeDecorator::ApartOnBothAxes(minDistance), random_);
    // The added trees are held to a distance in a radius, while the density pass measures on both
    // axes.
    const Spacing apart = TreeDecorator::ApartInRadius(minDistance);
    int failures = 0;
    // Counts draws and not only trees, so a refused draw uses one up: from 3 trees with a `minNum`
    // of 10, there are 8 draws unless a restart comes between.
    auto attempts = std::ssize(trees);
    // A restart does not reset `draws`, which ends the loop even where the spacing can never be
    // met.
    for (int draws = 0; attempts <= minNum && draws < kMaxDraws && !cells.empty(); ++draws, ++attempts) {
        if (const Vector2Int cell = PickOne(cells, random_); apart(cell, trees)) {
            trees.push_back(cell);
            failures = 0;
        } else if (++failures > kMaxFailures) {
            // Too many refusals in a row mean a crowded layout, so it starts over, without the
            // density pass's trees as well.
            trees.clear();
            failures = 0;
            attempts = 0;
        }
    }
    return TreeDecorator::Plant(trees, random_);
}

} // namespace Quarlow::G7::Scene::Map::Decorator
