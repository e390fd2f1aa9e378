/*
 * Builds the layout in stages on one shared grid: rooms are packed, their least corners
 * triangulated, and a spanning tree over the resulting edges picks which rooms to join. A corridor
 * is carved per link between the nearest doors, and its cells are collected for the clean-up and
 * the walls, which come last. The triangulation knows rooms only by corner, so `find_room` leads
 * back to them; links name them by ID, which doubles as the index into the room list.
 */
#include "dungeon/layout/generator.h"

#include "base/format.h"
#include "base/math/scalar.h"
#include "core/helpers/extension_methods.h"
#include "dungeon/layout/maze_generator.h"
#include "dungeon/layout/packer.h"
#include "dungeon/layout/prim.h"
#include "dungeon/layout/wall_shaping.h"
#include "engine/scene/system/application.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::Generator {
namespace {

/// The first pair of doors whose centres lie nearest. Each centre is taken in its own room's coordinates, so
/// the choice depends only on the two templates.
std::pair<Room::DoorConfig, Room::DoorConfig> NearestDoors(const Room& lhs, const Room& rhs) {
    const std::vector<Room::DoorConfig> left = lhs.GetAllDoors();
    const std::vector<Room::DoorConfig> right = rhs.GetAllDoors();
    if (left.empty() || right.empty()) {
        throw InvalidOperation(Format("room {0} has no door", left.empty() ? lhs.Type : rhs.Type));
    }
    std::pair nearest(&left.front(), &right.front());
    for (const Room::DoorConfig& a : left) {
        for (const Room::DoorConfig& b : right) {
            if (Common::ExtensionMethods::Dist2(a.center, b.center) <
                Common::ExtensionMethods::Dist2(nearest.first->center, nearest.second->center)) {
                nearest = {&a, &b};
            }
        }
    }
    // Copied out here, since the pointers lead into the two local lists.
    return {*nearest.first, *nearest.second};
}

/// Between two rooms of a template that a map sized from the templates puts side by side, in cells; the end
/// is not drawn.
constexpr int kLeastGap = 5;
constexpr int kGapEnd = 10;

/// `gap()` gives the cells of each gap, first across, then down, template by template.
template <class Gap>
Vector2Int SizeFor(const Generator::RoomCounts& config, Gap&& gap) {
    Vector2Int size;
    for (const auto& [room, count] : config) {
        // Six copies of an 8 x 5 room make 3 across with 1 gap; at gaps of 9 that adds 8 * 3 + 9 =
        // 33 to the width and 5 * 3 + 9 = 24 to the height. A count below 2 still adds one room,
        // without a gap.
        const int across = std::max(1, count / 2);
        const int gaps = across / 2;
        const auto grow = [&](int& side, double roomSize) {
            side = TruncateToInt(side + roomSize * across + static_cast<double>(gap()) * gaps);
        };
        grow(size.x, room.Area.width);
        grow(size.y, room.Area.height);
    }
    return size;
}

RectInt Spanning(Vector2Int a, Vector2Int b) {
    // Both end cells count, hence the + 1: (2, 7) and (5, 3) span 4 x 5 cells from (2, 3).
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1};
}

} // namespace

Generator::Generator(int width, int height, int mininterval, RoomCounts config)
    : size_{width, height}, mininterval_(mininterval), config_(std::move(config)) {}

void Generator::Generate() {
    if (size_ == Vector2Int::Zero()) {
        // The drawn size replaces the 0 x 0, so later calls of `Generate` and `LargestSize` find
        // it as if it had been given.
        ChooseSize();
    }
    area_ = Region(size_.x, size_.y);
    // Made only after the new grid is in place, as the carver hands the grid's area to its path
    // finder on construction.
    MazeGenerator carver(area_);
    pack_enlarged_rooms();
    links_ = gen_edges();

    Paths paths;
    for (const Link link : links_) {
        for (const Vector2Int cell : connect_doors(At(rooms_, link.child), At(rooms_, link.parent), carver)) {
            paths.Add(cell);
        }
    }
    remove_irregulars(area_, rooms_, paths);
    add_wall(area_, paths);
}

Vector2Int Generator::LargestSize() const {
    // The gap's end is excluded from the draw, so 9 is the widest gap that can come up.
    return size_ == Vector2Int::Zero() ? SizeFor(config_, [] { return kGapEnd - 1; }) : size_;
}

void Generator::ChooseSize() {
    Random random(Engine::Application::NextSeed());
    size_ = SizeFor(config_, [&] { return random.Range(kLeastGap, kGapEnd); });
}

void Generator::pack_enlarged_rooms() {
    rooms_.clear();
    for (const auto& [room, count] : config_) {
        for (int copy = 0; copy < count; ++copy) {
            rooms_.push_back(room.Clone());
            // Counts of 2 and 3 give the IDs 0, 1 and 2, 3, 4.
            rooms_.back().ID = static_cast<int>(rooms_.size()) - 1;
        }
    }
    Packer(mininterval_).pack(rooms_, size_.x, size_.y);
    for (const Room& room : rooms_) {
        area_.Fill(room.Area, BlockingType::Room, room.ID);
    }
    // The packer leaves the rooms sorted by area. Back in ID order, a room's index equals its ID,
    // which `Generate` needs when it looks up the ends of a link.
    std::ranges::sort(rooms_, {}, &Room::ID);
}

const Room& Generator::find_room(Vector2Int corner) const {
    const auto found = std::ranges::find(rooms_, corner, [](const Room& room) { return room.Area.Min(); });
    if (found == rooms_.end()) {
        throw KeyNotFound(Format("no room starts at ({0}, {1})", corner.x, corner.y));
    }
    return *found;
}

std::vector<DelaunayTriangulation::Edge>
Generator::filter_edges(std::vector<DelaunayTriangulation::Edge> edges) const {
    std::erase_if(edges, [this](const DelaunayTriangulation::Edge& edge) {
        const Room& lhs = find_room(edge.Point1);
        const Room& rhs = find_room(edge.Point2);
        // The same choice of doors as in `connect_doors`, so the test applies to the sides that a
        // corridor would use.
        const auto [leftDoor, rightDoor] = NearestDoors(lhs, rhs);
        return !lhs.HasDoor(leftDoor.dir) || !rhs.HasDoor(rightDoor.dir);
    });
    return edges;
}

std::vector<Generator::Link> Generator::gen_edges() const {
    using namespace PrimAlgorithm;
    Graph<int> graph;
    std::vector<Vector2Int> corners;
    for (const Room& room : rooms_) {
        graph.AddVertex(room.ID);
        corners.push_back(room.Area.Min());
    }

    DelaunayTriangulation::Delaunay delaunay;
    // Raises `IndexOutOfRange` when there are no rooms, so vertex 0 exists when the tree is
    // started from it below.
    delaunay.Triangulate(corners);
    for (const auto& [from, to] : delaunay.Edges()) {
        GraphController::Controller::SetEdge(graph, find_room(from).ID, find_room(to).ID,
                                             Common::ExtensionMethods::Dist2(from, to));
    }

    Prim<int>::Tree tree;
    Prim<int>::prim(graph, graph.FindVertex(0), tree);
    std::vector<Link> links;
    for (const auto& [child, parent] : tree) {
        // IDs are handed out instead of nodes, as the nodes belong to the local graph.
        links.push_back({child->Context, parent->Context});
    }
    return links;
}

std::vector<Vector2Int> Generator::connect_doors(Room& lhs, Room& rhs, MazeGenerator& carver) {
    const auto [leftDoor, rightDoor] = NearestDoors(lhs, rhs);
    lhs.OpenDoor(leftDoor.dir, leftDoor.center);
    rhs.OpenDoor(rightDoor.dir, rightDoor.center);

    // The cells in front of the doors touch their rooms, so the carver starts one further out.
    const Vector2Int from = lhs.OuterCell(leftDoor);
    const Vector2Int to = rhs.OuterCell(rightDoor);
    carver.Init(Spanning(from, to), ExtensionClass::Advance(from, leftDoor.dir),
                ExtensionClass::Advance(to, rightDoor.dir));
    // With 0 checkpoints the carver makes a single search to the end, and the bound plays no part.
    std::vector<Vector2Int> corridor = carver.Generate(0);
    for (const Vector2Int doorstep : {from, to}) {
        // The carver started beyond the doorsteps, so they are filled here. They go at the end of
        // the list, which is therefore not in walking order.
        area_.Fill(doorstep.x, doorstep.y, BlockingType::Floor, 0);
        corridor.push_back(doorstep);
    }
    return corridor;
}

} // namespace Quarlow::G7::Scene::Map::Generator
