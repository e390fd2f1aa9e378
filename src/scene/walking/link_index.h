#pragma once

#include "core/vocabulary.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {
class NavMeshLink;
} // namespace Engine

namespace Quarlow::G7::Scene {

/// The links that a builder made, in the order of their making, found by their ends without looking at all of
/// them. Ends are equal within `kVectorEpsilon`, so each link is filed in the cubes of a fine grid that its
/// start reaches into with that much to spare, and a lookup looks in the cube of the start that it is given.
/// Starts that are not finite, or too far out for the grid, are looked at always.
class LinkIndex {
public:
    void Add(Ref<Engine::NavMeshLink> link);
    /// The key of the first made of those that still exist and have these ends, as they had when they were
    /// made.
    std::optional<std::uint64_t> Find(Vector3 start, Vector3 end) const;
    Ref<Engine::NavMeshLink> At(std::uint64_t key) const { return entries_.at(key).link; }
    void Remove(std::uint64_t key);
    /// Every link in the order of its making, leaving the index empty.
    std::vector<Ref<Engine::NavMeshLink>> TakeAll();

private:
    struct Entry {
        Ref<Engine::NavMeshLink> link;
        Vector3 start;
        Vector3 end;
    };
    using Cube = std::array<std::int64_t, 3>;
    struct CubeHash {
        std::size_t operator()(const Cube& cube) const;
    };

    /// Calls `visit(Cube)` for each cube that the point reaches into with `kVectorEpsilon` to spare; false,
    /// calling nothing, for a point that the grid does not take.
    template <class Visitor>
    static bool VisitCubes(Vector3 point, Visitor&& visit);

    std::map<std::uint64_t, Entry> entries_;
    std::unordered_map<Cube, std::vector<std::uint64_t>, CubeHash> cubes_;
    std::vector<std::uint64_t> unfiled_;
    std::uint64_t nextKey_ = 0;
};

} // namespace Quarlow::G7::Scene
