/*
 * Carves ways through the grid by searching a path to a target and turning its cells into floor.
 * Optional checkpoints are visited before the end, and the searches all begin at the start cell,
 * so the ways fan out from there instead of forming one chain. `Init` must set the bound and both
 * ends before `Generate` is called.
 */
#include "dungeon/layout/maze_generator.h"

#include "base/random.h"
#include "core/helpers/extension_methods.h"
#include "engine/scene/system/application.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Generator {

MazeGenerator::MazeGenerator(Region& area) : area_(area), finder_(area.Area()) {}

void MazeGenerator::Init(RectInt bound, Vector2Int start, Vector2Int end) {
    bound_ = bound;
    start_ = start;
    end_ = end;
}

std::vector<Vector2Int> MazeGenerator::Generate(int checkpointCount) {
    std::vector<Vector2Int> targets = gen_checkpoints(checkpointCount);
    targets.push_back(end_);

    std::vector<Vector2Int> carved;
    std::vector<Region::CellType> path;
    for (const Vector2Int target : targets) {
        finder_.Search(start_, target, area_, path);
        for (const Region::CellType& cell : path) {
            area_.Fill(cell.X, cell.Y, BlockingType::Floor, 0);
            // Cells that two ways share are listed twice.
            carved.push_back({cell.X, cell.Y});
        }
    }
    return carved;
}

std::vector<Vector2Int> MazeGenerator::gen_checkpoints(int count) const {
    if (count <= 0 || (bound_.x / 2 < count && bound_.y / 2 < count)) {
        return {};
    }
    std::vector<Vector2Int> candidates;
    for (int x = bound_.XMin(); x < bound_.XMax(); ++x) {
        for (int y = bound_.YMin(); y < bound_.YMax(); ++y) {
            if (area_.Get(x, y).Type != BlockingType::Room) {
                candidates.push_back({x, y});
            }
        }
    }
    if (candidates.empty()) {
        // Without this check the draw below would have no candidate to pick from.
        throw ArgumentOutOfRange("the corridor's bound has no cell for a checkpoint");
    }

    Random random(Engine::Application::NextSeed());
    std::vector<Vector2Int> checkpoints(static_cast<std::size_t>(count));
    for (Vector2Int& checkpoint : checkpoints) {
        // Drawn with replacement, so one cell can be a checkpoint more than once.
        checkpoint = At(candidates, random.Next(static_cast<int>(candidates.size())));
    }
    // Nearest to the start first; cells at equal distance keep the order in which they were drawn.
    std::ranges::stable_sort(
        checkpoints, {}, [this](Vector2Int cell) { return Common::ExtensionMethods::Dist2(start_, cell); });
    return checkpoints;
}

} // namespace Quarlow::G7::Scene::Map::Generator
