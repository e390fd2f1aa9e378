#include "base/json.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>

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

/// The parser takes a NUL for the end of the text, so whatever follows it would go unread. JSON holds no NUL,
/// not even within a string, so the first one is where the text goes wrong.
void RefuseNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return;
    }
    const std::string_view before = text.substr(0, nul);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 when there is no line break
    throw FormatError(Format("parse error at line {0}, column {1}: a NUL byte, which JSON text never holds",
                             std::ranges::count(before, '\n') + 1, nul - lineStart + 1));
}

/// Drops the library's "[json.exception.kind.number] ", and cuts the token that it echoes at the end, which
/// may be a whole unterminated string of the text or all the digits of a number too large, to a readable
/// length.
std::string ParseErrorMessage(std::string_view message) {
    const std::size_t end = message.find("] ");
    message = end == std::string_view::npos ? message : message.substr(end + 2);
    for (const std::string_view before :
         {std::string_view("; last read: '"), std::string_view(" parsing '")}) {
        const std::size_t token = message.find(before);
        if (token != std::string_view::npos && message.ends_with('\'')) {
            const std::size_t from = token + before.size();
            return Format("{0}{1}{2:q}", message.substr(0, token), before.substr(0, before.size() - 1),
                          message.substr(from, message.size() - from - 1));
        }
    }
    return std::string(message);
}

} // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    RefuseNul(text);
    if (NestsDeeperThan(text, maxDepth)) {
        throw FormatError(Format("JSON nested deeper than {0} levels", maxDepth));
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(ParseErrorMessage(error.what()));
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Base
