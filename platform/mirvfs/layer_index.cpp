#include "mirvfs/layer_index.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "mirvfs/checksums.h"
#include "mirvfs/file.h"

#include <algorithm>

// A first line with the CRC-32 of the rest, then a line "SIZE PATH" for each file and "- PATH" for each
// removed one. No path holds a control character.

namespace Mirvfs {
namespace {

constexpr std::string_view kRemovedMark = "-";

std::string HeadingOf(std::string_view body) {
    Checksums checksums;
    checksums.Add(body);
    return Base::Format("mirvfs index 1 {0:x8}", checksums.crc32);
}

/// Cuts off and returns what stands before the next `separator`.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

LayerIndex LayerIndex::Parse(std::string_view text) {
    if (const std::string_view heading = TakeUpTo(text, '\n'); heading != HeadingOf(text)) {
        throw Base::FormatError("The layer's index is damaged.");
    }
    LayerIndex index;
    // Room for every line at once, rather than growing through them, each growth a walk of all before.
    const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    index.files.reserve(lines);
    index.removed.reserve(lines);
    while (!text.empty()) {
        const std::string_view size = TakeUpTo(text, ' ');
        const std::string_view path = TakeUpTo(text, '\n');
        if (size == kRemovedMark) {
            index.removed.emplace(path);
        } else {
            index.files.emplace(path, Base::Parse<std::uint64_t>(size));
        }
    }
    return index;
}

LayerIndex LayerIndex::Read(File& file) {
    if (file.Size() > kFileLimit) {
        throw Base::FormatError("The layer's index is damaged: it is larger than any merge writes.");
    }
    return Parse(file.ReadAll());
}

std::string LayerIndex::ToText() const {
    std::string body;
    for (const auto& [path, size] : files) {
        body += Base::Format("{0} {1}\n", size, path);
    }
    for (const std::string& path : removed) {
        body += Base::Format("{0} {1}\n", kRemovedMark, path);
    }
    std::string text = HeadingOf(body) + '\n' + body;
    if (text.size() > kFileLimit) {
        throw Base::IoError(
            Base::Format("The layer's index would take {0} bytes, more than {1}.", text.size(), kFileLimit));
    }
    return text;
}

} // namespace Mirvfs
