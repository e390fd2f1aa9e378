#pragma once

#include "mirvfs/checksums.h"
#include "mirvfs/update/version_record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirvfs {

/// An entry of a server's patch list.
struct PatchOffer {
    std::string name; ///< Passes `IsPlainName`.
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    Checksums checksums;
    /// The "downloadserver" of the offer's hop, shared by all its offers.
    std::shared_ptr<const std::vector<std::string>> mirrors;
};

struct UpdatePlan {
    /// The bound on the mirror addresses of a route, counted once for each of its patches, in the list that
    /// the downloader is given. Each address is counted as at least `kAddressOverhead` bytes.
    static constexpr std::uint64_t kMostMirrorBytes = std::uint64_t{4} << 20;
    static constexpr std::uint64_t kAddressOverhead = 64;

    /// The smallest download that leads from `version` to the last hop's version; absent when that is no
    /// newer. `hops` is an array of {"version": record, "patch": list}. Raises when it is malformed, offers
    /// no route, or when the route's patches would name more mirror addresses than `kMostMirrorBytes`.
    static std::optional<UpdatePlan> Make(std::uint32_t version, const Base::Json& hops);

    std::vector<PatchOffer> patches; ///< In the order in which they apply; at least one.
    VersionRecord target;
};

} // namespace Mirvfs
