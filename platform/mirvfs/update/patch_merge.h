#pragma once

#include "mirvfs/update/layer_update.h"
#include "mirvfs/update/patch.h"

#include <atomic>
#include <span>
#include <stop_token>

namespace Mirvfs {

/// Counts of files.
struct alignas(8) MergeProgress {
    std::int32_t done = 0;
    std::int32_t total = 0;
};

/// Gives the update what the patches amount to when applied in order. Each path is unpacked once, from the
/// last patch that names it. The version record is left to the caller.
void StagePatches(std::span<Patch> patches, LayerUpdate& update, std::atomic<MergeProgress>& progress,
                  const std::stop_token& stop);

} // namespace Mirvfs
