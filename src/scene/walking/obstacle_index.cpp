/*
 * Keeps obstacles with their rectangles and finds the first added that is still alive and fits a
 * given area. Each rectangle is a point of four coordinates, filed in one of several trees that
 * split space by these coordinates. The trees point at records in `entries_`, so a record must
 * stay in place as long as a tree holds its point. Removed or dead obstacles are therefore only
 * marked stale, and leave when `Add` merges trees or `Compact` rebuilds them. Keys grow with each
 * `Add`, so the smallest key is the oldest.
 */
#include "scene/walking/obstacle_index.h"

#include "engine/navigation/nav_mesh_volumes.h"

#include <algorithm>
#include <cmath>

namespace Quarlow::G7::Scene {
namespace {

/// A branch this small is looked through point by point.
constexpr std::uint32_t kLeafPoints = 8;

/// Corners are equal within `kVectorEpsilon` of each other; past this, a coordinate alone tells they are not.
constexpr float kSlack = 2 * kVectorEpsilon;

/// Whether a value between `low` and `high` may be equal to `value`.
bool MayEqual(float value, float low, float high) {
    return !(value < low && low - value >= kSlack) && !(value > high && value - high >= kSlack);
}

} // namespace

// What a search carries from tree to tree. `first` is the smallest key found so far, and lets
// later branches be skipped.
struct ObstacleIndex::Query {
    Rect area;
    Vector2 min;
    Vector2 max;
    Fit fit;
    std::optional<std::uint64_t> first;

    /// Whether an area whose corners lie within the bounds may fit. The coordinates are the least corner's x
    /// and y, then the greatest corner's.
    bool MayFitWithin(const Bounds& bounds) const {
        const auto& [low, high] = bounds;
        const auto mayContain = [&](Vector2 point) {
            // The least and greatest edges may come from different areas, so this can say yes
            // wrongly but not no: for areas from 0 to 2 and from 5 to 9, x = 3 passes, and the
            // leaf's own test turns it down.
            return low[0] <= point.x && point.x < high[2] && low[1] <= point.y && point.y < high[3];
        };
        if (fit == Fit::Encloses) {
            // An area that reaches past the branch's greatest edges cannot be enclosed by anything
            // in it.
            return mayContain(min) && max.x <= high[2] && max.y <= high[3];
        }
        const bool minFits =
            mayContain(min) || (MayEqual(min.x, low[0], high[0]) && MayEqual(min.y, low[1], high[1]));
        return minFits &&
               (mayContain(max) || (MayEqual(max.x, low[2], high[2]) && MayEqual(max.y, low[3], high[3])));
    }
};

bool ObstacleIndex::Fits(Fit fit, const Rect& whole, const Rect& area) {
    if (fit == Fit::Encloses) {
        // `Contains` leaves out the greatest edges, so the far corner is compared by `<=`: 0 to 4
        // encloses 2 to 4.
        return whole.Contains(area.Min()) && area.XMax() <= whole.XMax() && area.YMax() <= whole.YMax();
    }
    // Each corner may lie inside or coincide with its counterpart. The equality matters most for
    // the greatest corner, which `Contains` would refuse.
    return (area.Min() == whole.Min() || whole.Contains(area.Min())) &&
           (area.Max() == whole.Max() || whole.Contains(area.Max()));
}

void ObstacleIndex::Add(Ref<Engine::NavMeshObstacle> obstacle, const Rect& area) {
    const std::uint64_t key = nextKey_++;
    const std::array<float, 4> at{area.XMin(), area.YMin(), area.XMax(), area.YMax()};
    // An area with a coordinate that is not a number fits nothing, and is only kept for `TakeAll`.
    const bool searched = std::ranges::none_of(at, [](float coordinate) { return std::isnan(coordinate); });
    Record& record = entries_.emplace(key, Record{{obstacle, area}, searched, searched}).first->second;
    if (!searched) {
        return;
    }
    ++filed_;
    std::vector<Point> batch{{at, area, key, &record}};
    // Merging until the tree before is larger keeps the sizes falling from front to back. Four
    // adds in a row leave trees of 1, then 2, then 2 and 1, then 4, so few trees need searching.
    // Stale points drop out on the way.
    while (!trees_.empty() && trees_.back().points.size() <= batch.size()) {
        for (const Point& point : trees_.back().points) {
            if (Keeps(point)) {
                batch.push_back(point);
            }
        }
        trees_.pop_back();
    }
    trees_.push_back(Build(std::move(batch)));
}

std::optional<std::uint64_t> ObstacleIndex::Find(const Rect& area, Fit fit) {
    Query query{area, area.Min(), area.Max(), fit, std::nullopt};
    // Neither rule holds for a corner that is not a number.
    if (std::isnan(query.min.x) || std::isnan(query.min.y) || std::isnan(query.max.x) ||
        std::isnan(query.max.y)) {
        return std::nullopt;
    }
    for (const Tree& tree : trees_) {
        Search(tree, 0, query);
    }
    // The search may have found dead obstacles and marked them stale. Rebuilding has to wait until
    // no tree is being walked.
    Compact();
    return query.first;
}

void ObstacleIndex::Remove(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || found->second.removed) {
        return;
    }
    Record& record = found->second;
    Unsearch(record);
    // A filed record still has a point in a tree that refers to it, so it is only marked, and
    // `Keeps` erases it later. An unfiled one has no such point and can go at once.
    if (record.filed) {
        record.removed = true;
    } else {
        entries_.erase(found);
    }
    Compact();
}

std::vector<Ref<Engine::NavMeshObstacle>> ObstacleIndex::TakeAll() {
    std::vector<Ref<Engine::NavMeshObstacle>> obstacles;
    obstacles.reserve(entries_.size());
    for (const auto& [key, record] : entries_) {
        if (!record.removed) {
            obstacles.push_back(record.entry.obstacle);
        }
    }
    *this = {};
    return obstacles;
}

ObstacleIndex::Tree ObstacleIndex::Build(std::vector<Point> points) {
    Tree tree;
    tree.points = std::move(points);
    // Only an estimate; `BuildNode` may add more nodes than this.
    tree.nodes.reserve(2 * (tree.points.size() / kLeafPoints + 1));
    BuildNode(tree, 0, static_cast<std::uint32_t>(tree.points.size()));
    return tree;
}

// Adds the node for the points from `begin` up to `end` and returns its index; the whole tree's
// root gets 0, where `Find` starts. The range must not be empty, since the bounds start from its
// first point.
std::int32_t ObstacleIndex::BuildNode(Tree& tree, std::uint32_t begin, std::uint32_t end) {
    Node node{.oldest = tree.points[begin].key, .begin = begin, .end = end};
    node.bounds.low = node.bounds.high = tree.points[begin].at;
    for (std::uint32_t i = begin; i < end; ++i) {
        const Point& point = tree.points[i];
        node.oldest = std::min(node.oldest, point.key);
        for (std::size_t at = 0; at < point.at.size(); ++at) {
            node.bounds.low[at] = std::min(node.bounds.low[at], point.at[at]);
            node.bounds.high[at] = std::max(node.bounds.high[at], point.at[at]);
        }
    }
    const auto index = static_cast<std::int32_t>(tree.nodes.size());
    tree.nodes.push_back(node);
    if (end - begin <= kLeafPoints) {
        return index;
    }
    // Split at the median of the widest coordinate, so the depth is the logarithm of the count.
    std::size_t widest = 0;
    float widestSpread = -1;
    for (std::size_t at = 0; at < node.bounds.low.size(); ++at) {
        const float spread = node.bounds.high[at] - node.bounds.low[at];
        if (spread > widestSpread) { // Infinite bounds on both sides make no number, and are passed over.
            widest = at;
            widestSpread = spread;
        }
    }
    // Neither half is empty: 9 points split into 4 and 5. The ordering relies on `Add` keeping
    // coordinates that are not numbers out of the trees.
    const std::uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(tree.points.begin() + begin, tree.points.begin() + middle, tree.points.begin() + end,
                     [&](const Point& a, const Point& b) { return a.at[widest] < b.at[widest]; });
    const std::int32_t low = BuildNode(tree, begin, middle);
    const std::int32_t high = BuildNode(tree, middle, end);
    // Written through the index, since `node` is a copy and the calls above may have moved the
    // array.
    tree.nodes[index].low = low;
    tree.nodes[index].high = high;
    return index;
}

void ObstacleIndex::Search(const Tree& tree, std::int32_t index, Query& query) {
    const Node& node = tree.nodes[index];
    // Once key 4 is found, a branch whose oldest key is 7 cannot better it.
    if ((query.first && node.oldest >= *query.first) || !query.MayFitWithin(node.bounds)) {
        return;
    }
    // A negative child marks a leaf.
    if (node.low < 0) {
        for (std::uint32_t i = node.begin; i < node.end; ++i) {
            const Point& point = tree.points[i];
            // `IsLive` comes last because it changes the record of a dead obstacle, and only
            // fitting ones need asking.
            if ((!query.first || point.key < *query.first) && Fits(query.fit, point.area, query.area) &&
                IsLive(*point.record)) {
                query.first = point.key;
            }
        }
        return;
    }
    // The older half first, so that the younger may be passed over.
    const bool lowFirst = tree.nodes[node.low].oldest <= tree.nodes[node.high].oldest;
    Search(tree, lowFirst ? node.low : node.high, query);
    Search(tree, lowFirst ? node.high : node.low, query);
}

// Nothing reports an obstacle's death here; it is noticed when a search comes upon it.
bool ObstacleIndex::IsLive(Record& record) {
    if (record.searched && !record.entry.obstacle) {
        Unsearch(record);
    }
    return record.searched;
}

// The flag makes each record count as stale once, even if its obstacle is found dead and then
// removed.
void ObstacleIndex::Unsearch(Record& record) {
    if (record.searched) {
        record.searched = false;
        ++stale_;
    }
}

// Tells whether a point goes into the next tree, and settles the counts for one that does not.
// Call it once per point and then discard the old tree, because the record may be erased here.
bool ObstacleIndex::Keeps(const Point& point) {
    Record& record = *point.record;
    if (record.searched) {
        return true;
    }
    --filed_;
    --stale_;
    record.filed = false;
    // A record whose obstacle died without a `Remove` stays, unfiled, so its key remains known.
    if (record.removed) {
        entries_.erase(point.key);
    }
    return false;
}

void ObstacleIndex::Compact() {
    // Rebuilds only when more than half is stale: of 10 filed, 5 stale may stay, and a sixth
    // leaves a tree of 4.
    if (2 * stale_ <= filed_) {
        return;
    }
    std::vector<Point> live;
    // Worked out before the loop, as `Keeps` lowers both counts.
    live.reserve(filed_ - stale_);
    for (const Tree& tree : trees_) {
        for (const Point& point : tree.points) {
            if (Keeps(point)) {
                live.push_back(point);
            }
        }
    }
    trees_.clear();
    // `Build` needs at least one point, so with none left there is no tree at all.
    if (!live.empty()) {
        trees_.push_back(Build(std::move(live)));
    }
}

} // namespace Quarlow::G7::Scene
