/*
 * Places the entries in one pass, with a cursor for the next free corner and the extent reached so
 * far.
 */
#include "ui/content/packer/next_fit_bin_packing.h"

#include <algorithm>

namespace Quarlow::RuntimeTexturePacker {

std::optional<Vector2Int> NextFitBinPacking::Pack(std::span<SpriteInfo> entries, int maxHeight) {
    Vector2Int next{kGap, kGap};
    Vector2Int extent;
    for (SpriteInfo& entry : entries) {
        const Vector2Int padded = entry.size + Vector2Int{kGap, kGap};
        if (kGap + padded.y > maxHeight) {
            return std::nullopt;
        }
        if (next.y + padded.y > maxHeight) {
            // With a `maxHeight` of 100, two entries of 50 by 40 go to (10, 10) and, as 60 + 50
            // exceeds 100, to (70, 10).
            next = {extent.x, kGap};
        }
        entry.pos = next;
        next.y += padded.y;
        extent = {std::max(extent.x, next.x + padded.x), std::max(extent.y, next.y)};
    }
    return entries.empty() ? std::nullopt : std::optional(extent);
}

} // namespace Quarlow::RuntimeTexturePacker
