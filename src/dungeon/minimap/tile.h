#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Scene::MiniMap {

struct Coordinate {
    static Description<Coordinate> Describe();

    int row = 0;
    int col = 0;
};

/// Marks an authored object with its cell of the minimap.
class Tile final : public Component {
public:
    static Description<Tile> Describe();

    Coordinate coordinate;
};

} // namespace Quarlow::G7::Scene::MiniMap
