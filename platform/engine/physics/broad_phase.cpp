/*
 * Finds overlapping boxes by testing a bounding-volume tree against itself. FindOverlaps refits
 * the kept tree to the new boxes, or rebuilds it when their number changes or the branches have
 * grown too far, and then compares the two children of each branch. Both the refit and the descent
 * rely on the nodes' pre-order.
 */
#include "engine/physics/broad_phase.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// The tree is rebuilt once its branches have grown by this factor.
constexpr float kTolerableGrowth = 1.5F;

// Compares the centres, not the boxes' sides. The members must not be empty, as the first one
// seeds both corners.
float Vector3::*AxisOfWidestSpread(std::span<const Bounds> boxes, std::span<const std::size_t> members) {
    Vector3 low = boxes[members.front()].center;
    Vector3 high = low;
    for (const std::size_t member : members) {
        low = Min(low, boxes[member].center);
        high = Max(high, boxes[member].center);
    }
    const Vector3 spread = high - low;
    return std::ranges::max({&Vector3::x, &Vector3::y, &Vector3::z}, {},
                            [&spread](float Vector3::*axis) { return spread.*axis; });
}

} // namespace

std::span<const BroadPhase::Pair> BroadPhase::FindOverlaps(std::span<const Bounds> boxes) {
    // The count is compared first, since Refit looks up boxes by the indices in the leaves and
    // would read past a shorter list. A tree built with girth 10 is kept up to 15.
    if (boxes.size() != order_.size() || Refit(boxes) > girthWhenBuilt_ * kTolerableGrowth) {
        Rebuild(boxes);
    }
    overlaps_.clear();
    // Any two leaves part at exactly one branch.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (!nodes_[i].IsLeaf()) {
            CollectOverlaps(i + 1, nodes_[i].secondChild);
        }
    }
    return overlaps_;
}

void BroadPhase::Rebuild(std::span<const Bounds> boxes) {
    order_.resize(boxes.size());
    std::iota(order_.begin(), order_.end(), 0);
    nodes_.clear();
    if (!boxes.empty()) {
        AddSubtree(boxes, order_);
    }
    girthWhenBuilt_ = Refit(boxes);
}

void BroadPhase::AddSubtree(std::span<const Bounds> boxes, std::span<std::size_t> members) {
    // An index outlives the recursive calls below, whereas a reference would dangle once they make
    // the array grow.
    const std::size_t index = nodes_.size();
    nodes_.push_back({.box = members.front()});
    if (members.size() == 1) {
        return;
    }
    const auto axis = AxisOfWidestSpread(boxes, members);
    const std::size_t half = members.size() / 2;
    std::ranges::nth_element(members, members.subspan(half).begin(), {},
                             [&](std::size_t member) { return boxes[member].center.*axis; });
    AddSubtree(boxes, members.first(half));
    nodes_[index].secondChild = nodes_.size();
    AddSubtree(boxes, members.subspan(half));
}

float BroadPhase::Refit(std::span<const Bounds> boxes) {
    float girth = 0;
    // Children come after their parent, so walking backwards meets them already updated.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        if (node.IsLeaf()) {
            node.min = boxes[node.box].Min();
            node.max = boxes[node.box].Max();
        } else {
            node.min = Min(nodes_[i + 1].min, nodes_[node.secondChild].min);
            node.max = Max(nodes_[i + 1].max, nodes_[node.secondChild].max);
            girth += node.Girth();
        }
    }
    return girth;
}

void BroadPhase::CollectOverlaps(std::size_t first, std::size_t second) {
    const Node& a = nodes_[first];
    const Node& b = nodes_[second];
    // The comparisons are strict, so boxes that just touch count as overlapping.
    if (a.min.x > b.max.x || b.min.x > a.max.x || a.min.z > b.max.z || b.min.z > a.max.z ||
        a.min.y > b.max.y || b.min.y > a.max.y) {
        return;
    }
    if (a.IsLeaf() && b.IsLeaf()) {
        overlaps_.emplace_back(a.box, b.box);
    } else if (b.IsLeaf() || (!a.IsLeaf() && a.Girth() > b.Girth())) {
        // A leaf cannot be opened; of two branches, the one with the larger girth is.
        CollectOverlaps(first + 1, second);
        CollectOverlaps(a.secondChild, second);
    } else {
        CollectOverlaps(first, second + 1);
        CollectOverlaps(first, b.secondChild);
    }
}

} // namespace Engine
