#pragma once

#include "base/math/bounds.h"
#include "engine/scene/object_table.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {

/// Finds the boxes that overlap, with a bounding-volume tree that it keeps from call to call. While the boxes
/// only drift, the tree is refitted rather than rebuilt, and a call takes linear time.
class BroadPhase {
public:
    using Pair = std::pair<std::size_t, std::size_t>;

    /// Gives each pair once, as indices into `boxes`, which must be finite. Valid until the next call.
    std::span<const Pair> FindOverlaps(std::span<const Bounds> boxes);

private:
    /// Nodes lie in pre-order, so a branch's first child follows it.
    struct Node {
        Vector3 min;
        Vector3 max;
        /// 0 for a leaf.
        std::size_t secondChild = 0;
        /// For a leaf.
        std::size_t box = 0;

        bool IsLeaf() const { return secondChild == 0; }
        float Girth() const { return Dot(max - min, Vector3::One()); }
    };

    void Rebuild(std::span<const Bounds> boxes);
    void AddSubtree(std::span<const Bounds> boxes, std::span<std::size_t> members);
    /// Returns the summed girth of the branches, which grows as the tree goes out of shape.
    float Refit(std::span<const Bounds> boxes);
    void CollectOverlaps(std::size_t first, std::size_t second);

    std::vector<Node> nodes_;
    /// The boxes' indices, in the order of the leaves.
    std::vector<std::size_t> order_;
    float girthWhenBuilt_ = 0;
    std::vector<Pair> overlaps_;
};

} // namespace Engine
