#pragma once

#include "core/vocabulary.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace Quarlow::G7::Scene::Map::PrimAlgorithm {

/// The weight of an edge that does not exist.
inline constexpr int KInfinite = std::numeric_limits<int>::max() - 1;

/// A small graph of adjacency lists, whose vertices each carry a context. A copy has a vertex list of its
/// own, but shares the vertices and their edges.
template <class TContext>
class Graph {
public:
    struct Node;

    struct Edge {
        /// Good while some graph holds that vertex.
        Node* To;
        int Weight;
    };

    struct Node {
        TContext Context;
        std::vector<Edge> Edges;
    };

    Graph() = default;
    Graph(std::initializer_list<TContext> contexts) {
        for (const TContext& context : contexts) {
            AddVertex(context);
        }
    }

    const std::vector<std::shared_ptr<Node>>& Nodes() const { return nodes_; }
    int N() const { return static_cast<int>(nodes_.size()); }

    Node& AddVertex(TContext context) {
        return *nodes_.emplace_back(std::make_shared<Node>(Node{std::move(context)}));
    }

    /// The first vertex with that context, or null.
    Node* FindVertex(const TContext& context) const {
        const auto found = std::ranges::find(nodes_, context, &Node::Context);
        return found == nodes_.end() ? nullptr : found->get();
    }

    bool Contains(const Node* vertex) const {
        return std::ranges::any_of(nodes_, [vertex](const auto& node) { return node.get() == vertex; });
    }

    /// Edges that lead to the vertex stay.
    void Remove(const Node* vertex) {
        std::erase_if(nodes_, [vertex](const auto& node) { return node.get() == vertex; });
    }

private:
    std::vector<std::shared_ptr<Node>> nodes_;
};

namespace GraphController {

struct Controller {
    template <class Node>
    static void AddEdge(Node& from, Node& to, int weight) {
        from.Edges.push_back({&to, weight});
    }

    /// Links two vertices both ways, also when they are linked already. Raises `KeyNotFound` for a missing
    /// one.
    template <class TContext>
    static void SetEdge(Graph<TContext>& graph, const TContext& a, const TContext& b, int weight) {
        auto* first = graph.FindVertex(a);
        auto* second = graph.FindVertex(b);
        if (!first || !second) {
            throw KeyNotFound("an end of the edge is no vertex of the graph");
        }
        AddEdge(*first, *second, weight);
        AddEdge(*second, *first, weight);
    }

    template <class Node>
    static std::vector<Node*> GetNeighbors(const Node& vertex) {
        std::vector<Node*> neighbors;
        for (const auto& edge : vertex.Edges) {
            neighbors.push_back(edge.To);
        }
        return neighbors;
    }

    /// That of the first edge between them, or `KInfinite`.
    template <class Node>
    static int GetWeight(const Node& from, const Node& to) {
        const auto edge =
            std::ranges::find_if(from.Edges, [&to](const auto& each) { return each.To == &to; });
        return edge == from.Edges.end() ? KInfinite : edge->Weight;
    }
};

} // namespace GraphController
} // namespace Quarlow::G7::Scene::Map::PrimAlgorithm
