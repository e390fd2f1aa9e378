#pragma once

#include "core/vocabulary.h"

namespace Quarlow::G7::Scene::Map::Instantiation {

/// The part of a cell that has ground to grow on, in world units from its centre; y runs towards the next
/// row.
struct OffsetRange {
    /// Each axis is divided into this many steps.
    static constexpr int kSteps = 10;

    /// For a wall shape code, or 0 for a corridor. Raises `KeyNotFound` for any other.
    static OffsetRange Of(int code);

    /// The world offset that lies so many steps from the least corner.
    Vector3 At(int xStep, int yStep) const;

    float xmin = 0;
    float ymin = 0;
    float xmax = 0;
    float ymax = 0;
};

} // namespace Quarlow::G7::Scene::Map::Instantiation
