#include "scene/walking/link_index.h"

#include "base/keyed_hash.h"
#include "engine/navigation/nav_mesh_link.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace Quarlow::G7::Scene {
namespace {

/// A cube's side, far wider than the tolerance.
constexpr float kSide = 1.0F / 1024;
/// Beyond this, cubes could not be numbered exactly.
constexpr float kReach = 1e12F;

std::int64_t CubeOf(float coordinate) {
    return static_cast<std::int64_t>(std::floor(coordinate / kSide));
}

} // namespace

std::size_t LinkIndex::CubeHash::operator()(const Cube& cube) const {
    char bytes[sizeof cube];
    std::memcpy(bytes, cube.data(), sizeof cube);
    return Base::KeyedHash(std::string_view(bytes, sizeof bytes));
}

template <class Visitor>
bool LinkIndex::VisitCubes(Vector3 point, Visitor&& visit) {
    if (!(std::fabs(point.x) < kReach && std::fabs(point.y) < kReach && std::fabs(point.z) < kReach)) {
        return false;
    }
    const Vector3 low = point - Vector3::One() * kVectorEpsilon;
    const Vector3 high = point + Vector3::One() * kVectorEpsilon;
    for (std::int64_t x = CubeOf(low.x); x <= CubeOf(high.x); ++x) {
        for (std::int64_t y = CubeOf(low.y); y <= CubeOf(high.y); ++y) {
            for (std::int64_t z = CubeOf(low.z); z <= CubeOf(high.z); ++z) {
                visit(Cube{x, y, z});
            }
        }
    }
    return true;
}

void LinkIndex::Add(Ref<Engine::NavMeshLink> link) {
    const std::uint64_t key = nextKey_++;
    const Vector3 start = link->StartPoint();
    entries_.emplace(key, Entry{link, start, link->EndPoint()});
    if (!VisitCubes(start, [&](const Cube& cube) { cubes_[cube].push_back(key); })) {
        unfiled_.push_back(key);
    }
}

std::optional<std::uint64_t> LinkIndex::Find(Vector3 start, Vector3 end) const {
    std::optional<std::uint64_t> first;
    const auto consider = [&](std::uint64_t key) {
        const Entry& entry = entries_.at(key);
        if ((!first || key < *first) && entry.link && entry.start == start && entry.end == end) {
            first = key;
        }
    };
    if (std::fabs(start.x) < kReach && std::fabs(start.y) < kReach && std::fabs(start.z) < kReach) {
        const auto filed = cubes_.find({CubeOf(start.x), CubeOf(start.y), CubeOf(start.z)});
        if (filed != cubes_.end()) {
            std::ranges::for_each(filed->second, consider);
        }
    }
    std::ranges::for_each(unfiled_, consider);
    return first;
}

void LinkIndex::Remove(std::uint64_t key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return;
    }
    const bool filed = VisitCubes(entry->second.start, [&](const Cube& cube) {
        const auto found = cubes_.find(cube);
        std::erase(found->second, key);
        if (found->second.empty()) {
            cubes_.erase(found);
        }
    });
    if (!filed) {
        std::erase(unfiled_, key);
    }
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
