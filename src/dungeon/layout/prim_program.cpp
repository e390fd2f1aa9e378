/*
 * Builds a fixed weighted graph, spans it from vertex 0 and prints the parent links.
 */
#include "dungeon/layout/prim_program.h"

#include "base/format.h"
#include "dungeon/layout/prim.h"

#include <ostream>

namespace Quarlow::G7::Scene::Map::PrimAlgorithm {

void Program::Main(std::ostream& console) {
    constexpr int kEdges[][3] = {{0, 1, 8}, {0, 2, 9},  {0, 3, 11}, {1, 4, 10}, {2, 3, 13},
                                 {2, 4, 5}, {2, 5, 12}, {3, 6, 8},  {5, 6, 7}};
    Graph<int> graph{0, 1, 2, 3, 4, 5, 6, 7};
    for (const auto& [a, b, weight] : kEdges) {
        GraphController::Controller::SetEdge(graph, a, b, weight);
    }

    Prim<int>::Tree tree;
    Prim<int>::prim(graph, graph.FindVertex(0), tree);
    // Vertex 1 first links 4 to itself at weight 10, then 2 takes it over at weight 5, so the line
    // reads "4 => 2". The root has no parent and so no line.
    for (const auto& [child, parent] : tree) {
        console << Format("{0} => {1}", child->Context, parent->Context) << '\n';
    }
}

} // namespace Quarlow::G7::Scene::Map::PrimAlgorithm
