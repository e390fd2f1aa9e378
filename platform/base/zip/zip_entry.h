#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

/// A plain file of an archive.
struct ZipEntry {
    std::string name;        ///< Passes `IsSafeEntryName`.
    std::uint64_t size = 0;  ///< Unpacked bytes. No read delivers more, and one that finds fewer raises.
    std::uint64_t index = 0; ///< Its place in the archive, folders counted.
};

/// Whether `name` stays inside whatever folder it is joined to: parts joined by "/", none of them empty, "."
/// or "..", with no backslash or control character.
bool IsSafeEntryName(std::string_view name);

} // namespace Base
