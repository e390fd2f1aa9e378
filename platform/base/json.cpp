#include "base/json.h"

#include "base/errors.h"
#include "base/format.h"

namespace Base {
namespace {

/// Counts only brackets outside strings; whether they match is left to the parser.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    std::int64_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > maxDepth;
}

/// Drops the library's "[json.exception.kind.number] ".
std::string WithoutErrorId(std::string_view message) {
    const std::size_t end = message.find("] ");
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    if (NestsDeeperThan(text, maxDepth)) {
        throw FormatError(Format("JSON nested deeper than {0} levels", maxDepth));
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(WithoutErrorId(error.what()));
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Base
