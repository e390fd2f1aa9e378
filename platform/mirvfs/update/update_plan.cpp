#include "mirvfs/update/update_plan.h"

#include "base/format.h"
#include "mirvfs/log.h"
#include "mirvfs/paths.h"

#include <algorithm>
#include <map>
#include <set>

namespace Mirvfs {
namespace {

using Base::Json;
using Offers = std::multimap<std::uint32_t, PatchOffer>; ///< By the version that they start from.

/// Bytes. No real patch is larger, and sums of sizes below it cannot overflow.
constexpr std::uint64_t kLargestPatch = std::uint64_t{1} << 40;

using Mirrors = std::shared_ptr<const std::vector<std::string>>;

PatchOffer ReadOffer(const Json& entry, const Mirrors& mirrors) {
    return {entry.at("name"),
            entry.at("from"),
            entry.at("to"),
            {.size = entry.at("size"), .adler32 = entry.at("adler32"), .crc32 = entry.at("crc32")},
            mirrors};
}

bool IsUsable(const PatchOffer& offer) {
    const std::uint64_t size = offer.checksums.size;
    return IsPlainName(offer.name) && size > 0 && size <= kLargestPatch && !offer.mirrors->empty();
}

/// Later hops come first, so that they win ties.
Offers ReadOffers(const Json& hops) {
    Offers offers;
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const auto mirrors = std::make_shared<const std::vector<std::string>>(
            VersionRecord(hop->at("version")).DownloadServers());
        for (const Json& entry : hop->value("patch", Json::array())) {
            if (PatchOffer offer = ReadOffer(entry, mirrors); IsUsable(offer)) {
                offers.emplace(offer.from, std::move(offer));
            } else {
                Log(MIRVFS_LOG_WARNING,
                    Base::Format("Refused the patch {0:q}: bad name, bad size or no server.", offer.name));
            }
        }
    }
    return offers;
}

/// Dijkstra's search, with versions as nodes and sizes as distances.
std::vector<PatchOffer> FindSmallestRoute(const Offers& offers, std::uint32_t start, std::uint32_t goal) {
    std::map<std::uint32_t, const PatchOffer*> reachedBy;
    std::multimap<std::uint64_t, const PatchOffer*> frontier; // By the bytes up to and including the patch.
    const auto reach = [&](std::uint32_t version, const PatchOffer* by, std::uint64_t bytes) {
        if (reachedBy.try_emplace(version, by).second) {
            for (auto [next, end] = offers.equal_range(version); next != end; ++next) {
                frontier.emplace(bytes + next->second.checksums.size, &next->second);
            }
        }
    };
    for (reach(start, nullptr, 0); !reachedBy.contains(goal);) {
        if (frontier.empty()) {
            throw Base::KeyNotFound(Base::Format("No patches lead from version {0} to {1}.", start, goal));
        }
        const auto nearest = frontier.extract(frontier.begin());
        reach(nearest.mapped()->to, nearest.mapped(), nearest.key());
    }

    std::vector<PatchOffer> route;
    for (const PatchOffer* step = reachedBy[goal]; step != nullptr; step = reachedBy[step->from]) {
        route.push_back(*step);
    }
    std::ranges::reverse(route);
    return route;
}

/// The downloader is given each patch with its hop's servers, so a long route from a hop of many servers
/// would cost their product.
void RefuseCrowdedMirrors(const std::vector<PatchOffer>& route) {
    std::uint64_t bytes = 0;
    for (const PatchOffer& patch : route) {
        for (const std::string& mirror : *patch.mirrors) {
            bytes += std::max<std::uint64_t>(mirror.size(), UpdatePlan::kAddressOverhead);
        }
        if (bytes > UpdatePlan::kMostMirrorBytes) {
            throw Base::FormatError(Base::Format(
                "The {0} patches of the update name more than the bound of {1} bytes of download servers, counting "
                "those of version.meta once for each patch of its patch.meta.",
                route.size(), UpdatePlan::kMostMirrorBytes));
        }
    }
}

/// They would take each other's place in the cache for ever.
void RefuseNamesakes(const std::vector<PatchOffer>& route) {
    std::set<std::string_view> names;
    for (const PatchOffer& patch : route) {
        if (!names.insert(patch.name).second) {
            throw Base::FormatError(Base::Format("Two patches are named {0:q}.", patch.name));
        }
    }
}

} // namespace

std::optional<UpdatePlan> UpdatePlan::Make(std::uint32_t version, const Json& hops) {
    if (!hops.is_array()) {
        throw Base::FormatError("The update list is no array.");
    }
    if (hops.empty()) {
        return std::nullopt;
    }
    VersionRecord target(hops.back().at("version"));
    if (target.Version() <= version) {
        return std::nullopt;
    }
    std::vector<PatchOffer> route = FindSmallestRoute(ReadOffers(hops), version, target.Version());
    RefuseNamesakes(route);
    RefuseCrowdedMirrors(route);
    return UpdatePlan{std::move(route), std::move(target)};
}

} // namespace Mirvfs
