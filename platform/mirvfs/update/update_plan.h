#pragma once

#include "mirvfs/checksums.h"
#include "mirvfs/update/version_record.h"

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
    std::vector<std::string> mirrors;
};

struct UpdatePlan {
    /// The smallest download that leads from `version` to the last hop's version; absent when that is no
    /// newer. `hops` is an array of {"version": record, "patch": list}. Raises when it is malformed or offers
    /// no route.
    static std::optional<UpdatePlan> Make(std::uint32_t version, const Base::Json& hops);

    std::vector<PatchOffer> patches; ///< In the order in which they apply; at least one.
    VersionRecord target;
};

} // namespace Mirvfs
