#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Base {

/// `text` with each run of bytes that lie within an occurrence of one of `parts` set to one `blank`, however
/// many occurrences overlap in it; occurrences that only touch stay apart. An empty part matches nowhere.
///
/// It takes time linear in the bytes of `text` and of `parts`, whatever they hold, and memory some 20 bytes a
/// byte of `parts`, so that the text of a peer can be cleared of a peer's many secrets.
std::string BlankParts(std::string_view text, std::span<const std::string> parts, std::string_view blank);

} // namespace Base
