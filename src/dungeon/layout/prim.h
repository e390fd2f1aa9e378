#pragma once

#include "base/ordered_map.h"
#include "dungeon/layout/graph.h"

#include <unordered_map>

namespace Quarlow::G7::Scene::Map::PrimAlgorithm {

/// Prim's minimum spanning tree. It is quadratic, and meant for a vertex per room.
template <class TContext>
class Prim {
public:
    using Node = typename Graph<TContext>::Node;
    /// Each vertex's parent, in the order in which vertices first got one.
    using Tree = OrderedMap<const Node*, const Node*>;

    /// Every further component of the graph grows a tree of its own, from its last vertex.
    static void prim(const Graph<TContext>& graph, const Node* root, Tree& tree) {
        using GraphController::Controller;
        if (!root) {
            throw ArgumentNull("a spanning tree needs a root");
        }
        Graph<TContext> pending = graph;
        Keys keys;
        for (const auto& node : pending.Nodes()) {
            keys[node.get()] = KInfinite;
        }
        keys[root] = 0;

        while (pending.N() > 0) {
            const Node& nearest = deleteMin(pending, keys);
            for (const Node* neighbor : Controller::GetNeighbors(nearest)) {
                const int weight =
                    pending.Contains(neighbor) ? Controller::GetWeight(nearest, *neighbor) : KInfinite;
                if (weight < KInfinite && weight < keys.at(neighbor)) {
                    keys[neighbor] = weight;
                    tree.Set(neighbor, &nearest);
                }
            }
        }
    }

private:
    using Keys = std::unordered_map<const Node*, int>;

    /// Takes out the vertex with the least key; among equals, the last.
    static const Node& deleteMin(Graph<TContext>& pending, const Keys& keys) {
        const Node* least = pending.Nodes().front().get();
        for (const auto& node : pending.Nodes()) {
            least = keys.at(node.get()) <= keys.at(least) ? node.get() : least;
        }
        pending.Remove(least);
        return *least;
    }
};

} // namespace Quarlow::G7::Scene::Map::PrimAlgorithm
