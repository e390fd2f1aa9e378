#include "engine/navigation/mesh/nav_mesh.h"

#include "base/async/cancellation.h"
#include "base/errors.h"
#include "base/keyed_hash.h"
#include "engine/navigation/mesh/detour.h"
#include "engine/navigation/mesh/tile_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <set>
#include <unordered_map>

namespace Engine {
namespace {

std::unique_ptr<dtNavMesh> MakeEmptyTiles(const Ground& ground) {
    // Tiles and their polygons share this many bits of a polygon's id.
    constexpr int kIndexBits = 22;
    const Vector3 origin = ground.WorldBounds().Min();
    const int maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(ground.TileCount())));
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 ground.TileWidth(),
                                 ground.TileWidth(),
                                 maxTiles,
                                 (1 << kIndexBits) / maxTiles};
    auto tiles = std::make_unique<dtNavMesh>();
    if (dtStatusFailed(tiles->init(&params))) {
        throw InvalidOperation("cannot allocate a navigation mesh");
    }
    return tiles;
}

/// Scripts place the boxes, so the hash is keyed. Zeros of either sign hash alike, as they compare.
struct BoxHash {
    std::size_t operator()(const BlockedBox& box) const {
        const std::array<float, 9> numbers{box.center.x,  box.center.y,  box.center.z,
                                           box.extents.x, box.extents.y, box.extents.z,
                                           box.right.x,   box.right.y,   box.right.z};
        std::array<char, sizeof numbers> bytes{};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const float number = numbers[i] == 0 ? 0.0F : numbers[i];
            std::memcpy(&bytes[i * sizeof number], &number, sizeof number);
        }
        return KeyedHash(std::string_view(bytes.data(), bytes.size()));
    }
};

bool IsAt(const MeshSpot& spot, Vector3 point) {
    return LevelDistance(spot.position, point) <= MeshProbe::kTolerance;
}

float Length(std::span<const MeshSpot> corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += LevelDistance(corners[i - 1].position, corners[i].position);
    }
    return length;
}

/// Leaves out a corner that repeats the one before it.
void AppendCorner(NavMeshPath& path, Vector3 corner) {
    if (path.corners.empty() || Distance(path.corners.back(), corner) > 2 * MeshProbe::kTolerance) {
        path.corners.push_back(corner);
    }
}

/// Ends the path on the very target, even one that was left out as a repetition.
void Complete(NavMeshPath& path, Vector3 target) {
    path.status = NavMeshPathStatus::Complete;
    if (path.corners.back() == target) {
        path.corners.back() = target;
    } else {
        path.corners.push_back(target);
    }
}

} // namespace

NavMesh::NavMesh(Ground ground, std::span<const BlockedBox> blocked, StopRequest stop)
    : ground_(std::move(ground)), tiles_(MakeEmptyTiles(ground_)), probe_(*tiles_, ground_),
      search_(*tiles_, probe_), boxes_(ground_.TileCount()), stop_(std::move(stop)) {
    for (const BlockedBox& box : blocked) {
        const BlockedBox wide = WithClearance(box);
        ground_.VisitTiles(wide.Outline(), [&](int tile) { boxes_[tile].push_back(wide); });
    }
    for (int tile = 0; tile < ground_.TileCount(); ++tile) {
        if (stop_ && stop_()) {
            throw Base::OperationCancelled("The navigation bake was stopped.");
        }
        RebuildTile(*tiles_, ground_, tile, boxes_[tile]);
    }
}

NavMesh::~NavMesh() = default;

BlockedBox NavMesh::WithClearance(const BlockedBox& box) const {
    // Even the thinnest box must cover the centres of a row of voxels.
    return box.Widened(std::max(ground_.Settings().agentRadius, ground_.Settings().voxelSize / 2));
}

bool NavMesh::Reshape(std::span<const BlockedBox> carvings, std::span<const LinkSpan> links) {
    search_.SetCrossings({}); // They would name lost polygons if carving failed.
    const bool finished = Carve(carvings);
    std::vector<Crossing> crossings;
    for (const LinkSpan& link : links) {
        AddCrossings(link, crossings);
    }
    search_.SetCrossings(std::move(crossings));
    return finished;
}

bool NavMesh::Carve(std::span<const BlockedBox> carvings) {
    std::set<int>& changed = unbuilt_;
    // Each box that the last call had, by how many times it had it.
    std::unordered_map<BlockedBox, int, BoxHash> gone;
    for (const BlockedBox& box : std::exchange(carvings_, {})) {
        ++gone[box];
    }
    for (const BlockedBox& carving : carvings) {
        const BlockedBox box = WithClearance(carving);
        carvings_.push_back(box);
        if (const auto kept = gone.find(box); kept != gone.end()) {
            if (--kept->second == 0) {
                gone.erase(kept);
            }
            continue;
        }
        ground_.VisitTiles(box.Outline(), [&](int tile) {
            boxes_[tile].push_back(box);
            changed.insert(tile);
        });
    }
    for (const auto& [box, count] : gone) {
        ground_.VisitTiles(box.Outline(), [&](int tile) {
            for (int i = 0; i < count; ++i) {
                // A tile holds the boxes that its rebuild blocks one by one anyway.
                boxes_[tile].erase(std::ranges::find(boxes_[tile], box));
            }
            changed.insert(tile);
        });
    }
    while (!changed.empty()) {
        if (stop_ && stop_()) {
            return false;
        }
        RebuildTile(*tiles_, ground_, *changed.begin(), boxes_[*changed.begin()]);
        changed.erase(changed.begin());
    }
    return true;
}

/// A link is crossed in its middle, and a wide one also at each side whose ends lie on the mesh.
void NavMesh::AddCrossings(const LinkSpan& link, std::vector<Crossing>& crossings) const {
    const auto addLane = [&](Vector3 offset, bool mustFit) {
        const std::optional<MeshSpot> start = probe_.Locate(link.start + offset);
        const std::optional<MeshSpot> end = probe_.Locate(link.end + offset);
        if (!start || !end ||
            (mustFit && !(IsAt(*start, link.start + offset) && IsAt(*end, link.end + offset)))) {
            return;
        }
        crossings.push_back({*start, *end});
        if (link.bidirectional) {
            crossings.push_back({*end, *start});
        }
    };
    addLane(Vector3::Zero(), false);
    if (link.width > 0) {
        const Vector3 side = Cross(Vector3::Up(), link.end - link.start).Normalized() * (link.width / 2);
        addLane(side, true);
        addLane(-side, true);
    }
}

void NavMesh::FindPath(const MeshSpot& start, Vector3 target, NavMeshPath& path) {
    const std::optional<MeshSpot> goal = probe_.Locate(target);
    if (!goal) {
        return;
    }
    PolygonId reached = goal->polygon;
    if (probe_.CanWalkStraight(start, *goal)) {
        AppendCorner(path, start.position);
        AppendCorner(path, goal->position);
    } else {
        for (const Corridor& corridor : search_.Find(start, *goal)) {
            if (!path.corners.empty()) {
                path.linkExits.push_back(path.corners.size());
                path.corners.push_back(corridor.from.position);
            }
            for (const MeshSpot& corner : Straighten(corridor)) {
                AppendCorner(path, corner.position);
            }
            reached = corridor.to.polygon;
        }
    }
    path.status = NavMeshPathStatus::Partial;
    if (reached == goal->polygon && IsAt(*goal, target)) {
        Complete(path, goal->position);
    }
}

/// A corridor also bends where it merely changes tiles, so corners that can be cut are left out.
std::vector<MeshSpot> NavMesh::CutCorners(const Corridor& corridor) {
    std::vector<MeshSpot> kept;
    for (const MeshSpot& corner : probe_.PullString(corridor.from, corridor.to, corridor.polygons)) {
        while (kept.size() >= 2 && probe_.CanWalkStraight(kept[kept.size() - 2], corner)) {
            kept.pop_back();
        }
        kept.push_back(corner);
    }
    return kept;
}

/// The search leans towards its goal, and so may approach a wall's corner in an arc. A corner that is left in
/// the open shows that: a search between its neighbours then finds the straighter way.
std::vector<MeshSpot> NavMesh::Straighten(const Corridor& corridor) {
    std::vector<MeshSpot> corners = CutCorners(corridor);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (probe_.IsAtEdge(corners[i])) {
            continue;
        }
        const std::vector<Corridor> found = search_.Find(corners[i - 1], corners[i + 1]);
        if (found.size() != 1 || found.front().to.polygon != corners[i + 1].polygon) {
            continue;
        }
        const std::vector<MeshSpot> bypass = CutCorners(found.front());
        if (Length(bypass) < Length(std::span(corners).subspan(i - 1, 3)) - MeshProbe::kTolerance) {
            const auto place = corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            corners.insert(place, bypass.begin() + 1, bypass.end() - 1);
            i = i > 1 ? i - 2 : 0; // The corner before has a new neighbour.
        }
    }
    return corners;
}

} // namespace Engine
