#pragma once

#include "base/keyed_hash.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Mirvfs {

class File;

/// What merges have made of a persistent layer.
struct LayerIndex {
    /// Its name in the layer's folder.
    static constexpr std::string_view kFileName = ".mirvfs-index";

    /// The largest index that a merge writes and a layer reads: a larger file, which may take no room on the
    /// disk, is damaged, and is not read.
    static constexpr std::uint64_t kFileLimit = std::uint64_t{64} << 20;

    /// Raises `FormatError` for a text that is cut short or altered.
    static LayerIndex Parse(std::string_view text);
    /// The index in `file`. Raises `FormatError` as `Parse` does, and for a file larger than `kFileLimit`.
    static LayerIndex Read(File& file);
    /// Raises `IoError` for an index that would pass `kFileLimit`.
    std::string ToText() const;

    std::unordered_map<std::string, std::uint64_t, Base::KeyHash<std::string>, std::equal_to<>>
        files; ///< Sizes in bytes, by path.
    std::unordered_set<std::string, Base::KeyHash<std::string>, std::equal_to<>>
        removed; ///< Paths hidden in the layers below.
};

} // namespace Mirvfs
