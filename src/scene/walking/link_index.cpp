#include "scene/walking/link_index.h"

#include "base/keyed_hash.h"
#include "engine/navigation/nav_mesh_link.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace Quarlow::G7::Scene {
namespace {

/// A cube's side, far wider than the tolerance.
constexpr float kSide = 1.0F / 1024;
/// How far a link is filed around its ends: twice the tolerance, so that rounding in the comparison of ends
/// never finds ends equal that lie in cubes apart.
constexpr float kSpare = 2 * kVectorEpsilon;
/// Beyond this, cubes could not be numbered exactly; the floats that lie there are so far apart that each
/// equals only itself.
constexpr float kReach = 1e12F;
/// Where the cubes of single values beyond the reach are numbered, past every cube of the grid.
constexpr std::int64_t kFarCubes = std::int64_t{1} << 60;

/// The cube of a finite coordinate.
std::int64_t CubeOf(float coordinate) {
    if (std::fabs(coordinate) < kReach) {
        return static_cast<std::int64_t>(std::floor(coordinate / kSide));
    }
    return kFarCubes + std::bit_cast<std::uint32_t>(coordinate);
}

/// The cubes, first and last, that a finite coordinate reaches into with `kSpare` to spare.
std::pair<std::int64_t, std::int64_t> SpanOf(float coordinate) {
    if (std::fabs(coordinate) < kReach) {
        return {CubeOf(coordinate - kSpare), CubeOf(coordinate + kSpare)};
    }
    return {CubeOf(coordinate), CubeOf(coordinate)};
}

} // namespace

std::size_t LinkIndex::PairHash::operator()(const Pair& pair) const {
    char bytes[sizeof pair];
    std::memcpy(bytes, pair.data(), sizeof pair);
    return Base::KeyedHash(std::string_view(bytes, sizeof bytes));
}

template <class Visitor>
bool LinkIndex::VisitPairs(Vector3 start, Vector3 end, Visitor&& visit) {
    if (!IsFinite(start) || !IsFinite(end)) {
        return false;
    }
    const auto cubes = [](Vector3 point) {
        const auto [xFirst, xLast] = SpanOf(point.x);
        const auto [yFirst, yLast] = SpanOf(point.y);
        const auto [zFirst, zLast] = SpanOf(point.z);
        std::vector<Cube> found;
        for (std::int64_t x = xFirst; x <= xLast; ++x) {
            for (std::int64_t y = yFirst; y <= yLast; ++y) {
                for (std::int64_t z = zFirst; z <= zLast; ++z) {
                    found.push_back({x, y, z});
                }
            }
        }
        return found;
    };
    const std::vector<Cube> ends = cubes(end);
    for (const Cube& from : cubes(start)) {
        for (const Cube& to : ends) {
            visit(Pair{from[0], from[1], from[2], to[0], to[1], to[2]});
        }
    }
    return true;
}

void LinkIndex::Add(Ref<Engine::NavMeshLink> link) {
    const std::uint64_t key = nextKey_++;
    const Vector3 start = link->StartPoint();
    const Vector3 end = link->EndPoint();
    entries_.emplace(key, Entry{link, start, end});
    VisitPairs(start, end, [&](const Pair& pair) { pairs_[pair].push_back(key); });
}

std::optional<std::uint64_t> LinkIndex::Find(Vector3 start, Vector3 end) const {
    if (!IsFinite(start) || !IsFinite(end)) {
        return std::nullopt;
    }
    const auto filed = pairs_.find(
        {CubeOf(start.x), CubeOf(start.y), CubeOf(start.z), CubeOf(end.x), CubeOf(end.y), CubeOf(end.z)});
    if (filed == pairs_.end()) {
        return std::nullopt;
    }
    const auto first = std::ranges::find_if(filed->second, [&](std::uint64_t key) {
        const Entry& entry = entries_.at(key);
        return entry.link && entry.start == start && entry.end == end;
    });
    return first != filed->second.end() ? std::optional(*first) : std::nullopt;
}

void LinkIndex::Remove(std::uint64_t key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return;
    }
    VisitPairs(entry->second.start, entry->second.end, [&](const Pair& pair) {
        const auto found = pairs_.find(pair);
        std::erase(found->second, key);
        if (found->second.empty()) {
            pairs_.erase(found);
        }
    });
    entries_.erase(entry);
}

std::vector<Ref<Engine::NavMeshLink>> LinkIndex::TakeAll() {
    std::vector<Ref<Engine::NavMeshLink>> links;
    for (const auto& [key, entry] : entries_) {
        links.push_back(entry.link);
    }
    *this = {};
    return links;
}

} // namespace Quarlow::G7::Scene
