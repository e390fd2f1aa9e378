/*
 * Draws names by weight, and cells by density or by lot; callers pass in their own tables and
 * spacing rules.
 */
#include "dungeon/decoration/scattering.h"

namespace Quarlow::G7::Scene::Map::Decorator {

const char* pick_random_item(std::span<const WeightedName> table, Random& random) {
    // With weights of 8, 8 and 16, a draw of 12 leaves 4 after the first entry, which is below 8,
    // so the second is taken.
    int rest = random.Next(100);
    for (const auto& [name, weight] : table) {
        if (rest < weight) {
            return name;
        }
        rest -= weight;
    }
    return At(table, 0).name;
}

std::vector<Vector2Int> DensityPass(std::span<const Vector2Int> cells, int density, const Spacing& spacing,
                                    Random& random) {
    std::vector<Vector2Int> chosen;
    for (const Vector2Int cell : cells) {
        if (PassesDensity(density, random) && spacing(cell, chosen)) {
            chosen.push_back(cell);
        }
    }
    return chosen;
}

std::vector<Vector2Int> TopUpCells(std::vector<Vector2Int> chosen, int count,
                                   std::span<const Vector2Int> cells, const Spacing& spacing,
                                   Random& random) {
    // Nothing can be drawn from an empty list, where `PickOne` would raise.
    if (cells.empty()) {
        return chosen;
    }
    return TopUp(std::move(chosen), count, Failures::InARow, [&](std::span<const Vector2Int> before) {
        const Vector2Int cell = PickOne(cells, random);
        return spacing(cell, before) ? std::optional(cell) : std::nullopt;
    });
}

} // namespace Quarlow::G7::Scene::Map::Decorator
