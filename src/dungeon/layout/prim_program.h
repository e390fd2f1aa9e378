#pragma once

#include <iosfwd>

namespace Quarlow::G7::Scene::Map::PrimAlgorithm {

/// A worked example, for a console. The game never runs it.
struct Program {
    /// Spans a fixed graph of eight vertices, and writes one line of "vertex => parent" for each link.
    static void Main(std::ostream& console);
};

} // namespace Quarlow::G7::Scene::Map::PrimAlgorithm
