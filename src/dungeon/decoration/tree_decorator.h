#pragma once

#include "dungeon/decoration/scattering.h"

namespace Quarlow::G7::Scene::Map::Decorator {

/// Puts trees, stones and pieces of wall on corridors and walls, except in the inside of a turn.
class TreeDecorator {
public:
    explicit TreeDecorator(const Region& region);

    /// A tree of the density pass keeps `minDistance` from the others on both axes; one that is drawn to
    /// reach `minNum` only as the crow flies. Where `minNum` do not fit, there are fewer.
    const Placement& place_trees(int density, int minNum, int minDistance);
    /// Makes the trees' cells unwalkable.
    void decorate_blocking(Grid<bool>& blockingMap) const;

    static TemplatePaths GetTemplatePaths();
    static TileOffsets get_tile_offset();

    /// The spacing of the density pass, and that of the draws.
    static Spacing ApartOnBothAxes(int minDistance);
    static Spacing ApartInRadius(int minDistance);
    /// Picks a kind of tree for each cell.
    static Placement Plant(std::span<const Vector2Int> cells, Random& random);

private:
    const Region& region_;
    Random random_;
    Placement trees_;
};

} // namespace Quarlow::G7::Scene::Map::Decorator
