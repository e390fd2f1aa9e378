#pragma once

#include "base/math/rect.h"
#include "core/vocabulary.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Engine {
class NavMeshObstacle;
} // namespace Engine

namespace Quarlow::G7::Scene {

/// The areas that a builder's obstacles block, in the order of their adding, found by their corners so that
/// a lookup looks at those that may fit and not at all of them, however the areas nest or line up.
///
/// Each area is a point of four coordinates (its least and greatest corner) in a tree that splits its points
/// at the median of their widest coordinate, and a lookup leaves out each branch whose bounds no area that
/// fits can lie in, or whose oldest area is younger than the best found. The trees are rebuilt as they grow,
/// in sizes of powers of two, so that adding costs a few logarithms whatever the order; removed areas stay in
/// them until they make up half.
class ObstacleIndex {
public:
    enum class Fit {
        /// Each corner of the area equals the whole's or lies inside it. An area that reaches just one of the
        /// far edges is not covered.
        Covers,
        /// The area starts inside the whole and ends within its far edges.
        Encloses,
    };

    struct Entry {
        Ref<Engine::NavMeshObstacle> obstacle;
        Rect area;
    };

    static bool Fits(Fit fit, const Rect& whole, const Rect& area);

    ObstacleIndex() = default;
    /// The trees point into the entries, which a move keeps where they are.
    ObstacleIndex(const ObstacleIndex&) = delete;
    ObstacleIndex(ObstacleIndex&&) = default;
    ObstacleIndex& operator=(const ObstacleIndex&) = delete;
    ObstacleIndex& operator=(ObstacleIndex&&) = default;
    ~ObstacleIndex() = default;

    void Add(Ref<Engine::NavMeshObstacle> obstacle, const Rect& area);
    /// The key of the first added of those whose obstacle still exists and whose area fits: `Fits(fit, its
    /// area, area)`. Those whose obstacle others destroyed are left out of later lookups.
    std::optional<std::uint64_t> Find(const Rect& area, Fit fit);
    const Entry& At(std::uint64_t key) const { return entries_.at(key).entry; }
    void Remove(std::uint64_t key);
    /// Every obstacle in the order of its adding, leaving the index empty.
    std::vector<Ref<Engine::NavMeshObstacle>> TakeAll();

private:
    struct Record {
        Entry entry;
        /// False once it is removed or its obstacle is destroyed, though the trees may still hold it.
        bool searched = true;
        /// Whether a tree holds it; one that is removed meanwhile stays until that tree is rebuilt.
        bool filed = true;
        bool removed = false;
    };
    /// An area's corners, least and greatest, as the lookup compares them.
    struct Point {
        std::array<float, 4> at;
        Rect area;
        std::uint64_t key;
        Record* record;
    };
    struct Bounds {
        std::array<float, 4> low;
        std::array<float, 4> high;
    };
    /// The branch of `Tree::points` from `begin` to `end`, and its halves.
    struct Node {
        Bounds bounds;
        std::uint64_t oldest;
        std::uint32_t begin;
        std::uint32_t end;
        std::int32_t low = -1;
        std::int32_t high = -1;
    };
    struct Tree {
        std::vector<Point> points;
        /// The root first.
        std::vector<Node> nodes;
    };
    struct Query;

    static Tree Build(std::vector<Point> points);
    static std::int32_t BuildNode(Tree& tree, std::uint32_t begin, std::uint32_t end);
    void Search(const Tree& tree, std::int32_t node, Query& query);
    /// Whether it is searched and its obstacle exists; one that others destroyed stops being searched.
    bool IsLive(Record& record);
    void Unsearch(Record& record);
    /// Whether a tree that is rebuilt keeps the point. One that it drops and that was removed is forgotten.
    bool Keeps(const Point& point);
    /// Rebuilds the trees from what is still searched once that is no more than half of what they hold.
    void Compact();

    std::map<std::uint64_t, Record> entries_;
    /// Each at least twice the size of the next.
    std::vector<Tree> trees_;
    /// How many points the trees hold, and how many of those are no longer searched.
    std::size_t filed_ = 0;
    std::size_t stale_ = 0;
    std::uint64_t nextKey_ = 0;
};

} // namespace Quarlow::G7::Scene
