#pragma once

#include "dungeon/decoration/scattering.h"

namespace Quarlow::G7::Scene::Map::Decorator {

/// Lays flat pieces of road, which lie wholly on corridor cells.
class CarpetDecorator {
public:
    explicit CarpetDecorator(const Region& region);

    /// By each piece's least corner. At least `minDistance` free columns or rows lie between any two. Where
    /// `minNum` do not fit, there are fewer.
    Placement place_carpet(int density, int minNum, int minDistance);

    static TemplatePaths GetTemplatePaths();
    static TileOffsets get_tile_offset();

private:
    const Region& region_;
    Random random_;
};

} // namespace Quarlow::G7::Scene::Map::Decorator
