/*
 * Finds the way between two spots of a mesh, from polygon to polygon or over links. Find takes the
 * most promising polygon off a heap, Expand offers what can be reached from it, Offer keeps the
 * better way to a polygon, and Retrace follows the parents back and cuts the way into corridors.
 * Nodes outlive a search and are told apart by its number.
 */
#include "engine/navigation/mesh/corridor_search.h"

#include "engine/navigation/mesh/detour.h"

#include <algorithm>

namespace Engine {
namespace {

PolygonId EntryPolygon(const Crossing& crossing) {
    return crossing.entry.polygon;
}

/// The part of a polygon's edge that it shares with a neighbour.
std::pair<Vector3, Vector3> Portal(const MeshPolygon& polygon, const dtLink& link) {
    constexpr unsigned char kInsideTile = 0xff;
    const Vector3 a = polygon.Vertex(link.edge);
    const Vector3 b = polygon.Vertex(link.edge + 1);
    if (link.side == kInsideTile) {
        return {a, b};
    }
    // Detour gives the shared part of an edge between tiles in bytes, so 51 to 204 means from 0.2
    // to 0.8 of the edge.
    return {Lerp(a, b, link.bmin / 255.0F), Lerp(a, b, link.bmax / 255.0F)};
}

/// The point of the segment from `a` to `b` through which the way from `from` to `goal` is shortest.
Vector3 BestPassage(Vector3 a, Vector3 b, Vector3 from, Vector3 goal) {
    const Vector3 along = b - a;
    const float fromAside = std::fabs(Cross(along, from - a).y);
    const float goalAside = std::fabs(Cross(along, goal - a).y);
    // Splits the line in the ratio of the two distances from the edge: 2 and 6 give 2/8, a quarter
    // of the way. Both values carry the edge's length as a factor, which cancels out.
    const Vector3 meeting = Lerp(from, goal, InverseLerp(0, fromAside + goalAside, fromAside));
    const Vector3 level{along.x, 0, along.z};
    return Lerp(a, b, InverseLerp(0, level.SqrMagnitude(), Dot(meeting - a, level)));
}

} // namespace

CorridorSearch::CorridorSearch(const dtNavMesh& mesh, const MeshProbe& probe)
    : mesh_(mesh), probe_(probe), nodes_(mesh.getMaxTiles()) {}

void CorridorSearch::SetCrossings(std::vector<Crossing> crossings) {
    crossings_ = std::move(crossings);
    // Expand finds the links of a polygon by binary search, which needs this order.
    std::ranges::stable_sort(crossings_, {}, EntryPolygon);
}

std::vector<Corridor> CorridorSearch::Find(const MeshSpot& start, const MeshSpot& goal) {
    // Makes all earlier nodes stale at once, along with the crossings they point to, so they need
    // no clearing.
    ++search_;
    goal_ = goal.position;
    open_.clear();
    reached_.clear();
    Offer(start.polygon, {.entry = start.position});
    while (!open_.empty()) {
        std::ranges::pop_heap(open_, std::greater{});
        const PolygonId polygon = open_.back().second;
        open_.pop_back();
        if (polygon == goal.polygon) {
            return Retrace(start, goal);
        }
        // A polygon can lie in the heap more than once, since Offer adds an entry for a better way
        // and leaves the old one there. The first to come out is the best, and the later ones are
        // skipped here.
        if (!std::exchange(NodeOf(polygon).closed, true)) {
            reached_.push_back(polygon);
            Expand(polygon);
        }
    }
    // By now reached_ holds at least the start, which NearestReached relies on.
    return Retrace(start, NearestReached());
}

CorridorSearch::Node& CorridorSearch::NodeOf(PolygonId polygon) {
    std::vector<Node>& tile = nodes_[mesh_.decodePolyIdTile(polygon)];
    const std::size_t index = mesh_.decodePolyIdPoly(polygon);
    if (index >= tile.size()) {
        tile.resize(index + 1);
    }
    return tile[index];
}

void CorridorSearch::Offer(PolygonId polygon, Node candidate) {
    candidate.search = search_;
    candidate.estimate = candidate.cost + Distance(candidate.entry, goal_);
    Node& node = NodeOf(polygon);
    // A closed node stays as it is; an open one with an estimate of 12 gives way to a candidate
    // with 10.
    if (node.search != search_ || (!node.closed && candidate.estimate < node.estimate)) {
        node = candidate;
        open_.emplace_back(node.estimate, polygon);
        std::ranges::push_heap(open_, std::greater{});
    }
}

void CorridorSearch::Expand(PolygonId polygon) {
    const Node here = NodeOf(polygon); // A copy, since offers add nodes.
    const MeshPolygon shape(mesh_, polygon);
    for (unsigned i = shape.poly->firstLink; i != DT_NULL_LINK; i = shape.tile->links[i].next) {
        const dtLink& link = shape.tile->links[i];
        if (link.ref != here.parent || here.crossing) {
            const auto [a, b] = Portal(shape, link);
            const Vector3 entry = BestPassage(a, b, here.entry, goal_);
            Offer(link.ref,
                  {.parent = polygon, .entry = entry, .cost = here.cost + Distance(here.entry, entry)});
        }
    }
    for (const Crossing& crossing : std::ranges::equal_range(crossings_, polygon, {}, EntryPolygon)) {
        // A cost of 5 so far, 2 to the entry and 3 across the link make 10.
        const float cost = here.cost + Distance(here.entry, crossing.entry.position) +
                           Distance(crossing.entry.position, crossing.exit.position);
        Offer(crossing.exit.polygon,
              {.parent = polygon, .crossing = &crossing, .entry = crossing.exit.position, .cost = cost});
    }
}

MeshSpot CorridorSearch::NearestReached() const {
    PolygonId nearest = reached_.front();
    float least = kInfinity;
    for (const PolygonId polygon : reached_) {
        if (const float distance = Distance(probe_.ClosestPoint(polygon, goal_), goal_); distance < least) {
            least = distance;
            nearest = polygon;
        }
    }
    return probe_.ClosestSpot(nearest, goal_);
}

std::vector<Corridor> CorridorSearch::Retrace(const MeshSpot& start, const MeshSpot& end) {
    std::vector<Corridor> corridors{{start, end}};
    // Works from the end back to the start, whose parent is 0. For A, B, a link, C and D, the
    // first corridor gets D and C and the second B and A; the reversals below turn this into A, B
    // and then C, D.
    for (PolygonId polygon = end.polygon; polygon != 0; polygon = NodeOf(polygon).parent) {
        corridors.back().polygons.push_back(polygon);
        if (const Crossing* crossing = NodeOf(polygon).crossing) {
            corridors.back().from = crossing->exit;
            corridors.push_back({start, crossing->entry});
        }
    }
    std::ranges::reverse(corridors);
    for (Corridor& corridor : corridors) {
        std::ranges::reverse(corridor.polygons);
    }
    return corridors;
}

} // namespace Engine
