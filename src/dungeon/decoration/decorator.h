#pragma once

#include "dungeon/decoration/grass_decorator.h"

namespace Quarlow::G7::Scene::Map::Decorator {

/// Places grass and trees and makes their objects, as roots of the active scene, in one step. It is cruder
/// than the separate decorators: trees stand on walls of every shape and on their cells' centres, and the
/// grasses of a cell may share a depth.
class Decorator {
public:
    Decorator(const Region& region, const GrassSettings& settings);

    void fill_grass();
    GrassPlacement get_grass_list() { return grass_.get_grass_list(); }

    void fill_tree(int possibility, int minNum, int minDistance);
    /// After the density pass it draws until trees and failed draws together exceed `minNum`, so there may be
    /// fewer trees.
    Placement place_trees(int possibility, int minNum, int minDistance);

private:
    const Region& region_;
    GrassDecorator grass_;
    Random random_;
};

} // namespace Quarlow::G7::Scene::Map::Decorator
