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
/// them. Ends are equal within `kVectorEpsilon`, so each link is filed under every pair of cubes of a fine
/// grid that its start and its end reach into with that much to spare, and a lookup looks under the pair of
/// cubes of the ends that it is given. A coordinate too far out for the grid has a cube of its own, since no
/// other value lies within the tolerance of it; a link with an end that is not finite equals no ends and is
/// not filed.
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
    /// The cubes of a start and an end, side by side.
    using Pair = std::array<std::int64_t, 6>;
    struct PairHash {
        std::size_t operator()(const Pair& pair) const;
    };

    /// Calls `visit(Pair)` for each pair of cubes that the start and the end reach into with the tolerance
    /// to spare; false, calling nothing, when an end is not finite.
    template <class Visitor>
    static bool VisitPairs(Vector3 start, Vector3 end, Visitor&& visit);

    std::map<std::uint64_t, Entry> entries_;
    /// The keys filed under each pair of cubes, in the order of their making.
    std::unordered_map<Pair, std::vector<std::uint64_t>, PairHash> pairs_;
    std::uint64_t nextKey_ = 0;
};

} // namespace Quarlow::G7::Scene
