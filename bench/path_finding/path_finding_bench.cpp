/*
 * Times an A* search from corner to corner of a 200 by 200 grid against a plain breadth-first
 * search of the same map. Both build the map from a fixed seed, and the breadth-first search stops
 * as soon as it takes the goal from its queue.
 */
#include "base/random.h"
#include "scene/path_finding/a_star.h"
#include "support/allocation_counter.h"
#include "support/ratio.h"

namespace {

using namespace Quarlow;
using namespace Quarlow::G7::Scene::PathFinding;

constexpr int kSize = 200;
constexpr Vector2Int kStart{0, 0};
constexpr Vector2Int kEnd{kSize - 1, kSize - 1};

/// A fifth of the cells block, except along the edges.
Grid<bool> Scattered() {
    Random random(1);
    return Grid<bool>::Generate(kSize, kSize, [&](Vector2Int cell) {
        // `true` is walkable. The edges are open except in column 100, so (100, 0) and (100, 199)
        // block and a path cannot keep to the edges all the way: it has to cross the scattered
        // inside.
        return cell.x % (kSize - 1) == 0 || cell.y % (kSize - 1) == 0 ? cell.x != kSize / 2
                                                                      : random.Next(5) != 0;
    });
}

void Search(benchmark::State& state) {
    AStar finder;
    finder.Load(std::make_shared<Grid<bool>>(Scattered()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.Search(kStart, kEnd));
    }
    const Testing::AllocationCounter allocations;
    const bool found = finder.Search(kStart, kEnd).found;
    // The count is read before the counter is stored, as that may allocate too.
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocations"] = count;
    if (!found) {
        state.SkipWithError("the map has no way across");
    }
}
BENCHMARK(Search);

void BreadthFirst(benchmark::State& state) {
    const Grid<bool> walkable = Scattered();
    std::vector<Vector2Int> queue;
    for (auto _ : state) {
        Grid<int> steps(kSize, kSize, -1);
        steps[kStart] = 0;
        queue = {kStart};
        for (std::size_t i = 0; i < queue.size() && queue[i] != kEnd; ++i) {
            for (const Vector2Int step : kSteps) {
                const Vector2Int next = queue[i] + step;
                // The bounds are checked before either grid is indexed. A cell gets its step count
                // as it is queued, so it is queued only once.
                if (walkable.Contains(next) && walkable[next] && steps[next] < 0) {
                    steps[next] = steps[queue[i]] + 1;
                    queue.push_back(next);
                }
            }
        }
        benchmark::DoNotOptimize(steps[kEnd]);
    }
}
BENCHMARK(BreadthFirst);

} // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"A* across 200 x 200 cells / breadth-first search", "Search", "BreadthFirst", 2}});
}
