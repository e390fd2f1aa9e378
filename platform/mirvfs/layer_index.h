#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Mirvfs {

/// What merges have made of a persistent layer.
struct LayerIndex {
    /// Its name in the layer's folder.
    static constexpr std::string_view kFileName = ".mirvfs-index";

    /// Raises `FormatError` for a text that is cut short or altered.
    static LayerIndex Parse(std::string_view text);
    std::string ToText() const;

    std::unordered_map<std::string, std::uint64_t> files; ///< Sizes in bytes, by path.
    std::unordered_set<std::string> removed;              ///< Paths hidden in the layers below.
};

} // namespace Mirvfs
