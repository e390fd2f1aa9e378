#pragma once

#include "base/json_fwd.h"
#include "base/json_object.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Base {

/// Copying, comparing and writing a value all recurse, so outside input must not nest without bound.
inline constexpr int kMaxJsonDepth = 256;

/// Raises `FormatError` for malformed text (with line and column), anything but blanks after the value among
/// it, and any NUL byte, and for arrays and objects nested deeper than `maxDepth`. A byte-order mark is
/// skipped.
Json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// One line without blanks, unless `indent` is given. Text outside ASCII is written as it is, and malformed
/// UTF-8 as replacement characters.
std::string DumpJson(const Json& value, int indent = -1);

} // namespace Base
