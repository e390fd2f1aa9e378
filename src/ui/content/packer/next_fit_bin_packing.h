#pragma once

#include "core/vocabulary.h"

#include <optional>
#include <span>

namespace Quarlow::RuntimeTexturePacker {

/// One entry of an atlas, in pixels.
struct SpriteInfo {
    /// Of its lower left corner.
    Vector2Int pos;
    Vector2Int size;
};

/// Stacks entries in their order, upwards, and opens a column to the right for one that no longer fits.
class NextFitBinPacking {
public:
    /// Around and between the entries.
    static constexpr int kGap = 10;

    /// Sets the positions, and gives the size that they need, whose width has no limit. Absent without
    /// entries, or when one is too tall for a column of its own.
    static std::optional<Vector2Int> Pack(std::span<SpriteInfo> entries, int maxHeight);
};

} // namespace Quarlow::RuntimeTexturePacker
