/*
 * Reads lengths and ranges out of an answer's headers, and its body as text. Both header readers
 * use `TakeCount`, which shortens the view it is given, so calls in a row parse a line from left
 * to right.
 */
#include "web/http_message.h"

#include "base/text.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace Web {
namespace {

/// Takes `prefix` and the count after it off the front of `text`.
std::optional<std::int64_t> TakeCount(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    std::int64_t count = 0;
    const auto [next, error] = std::from_chars(text.data() + prefix.size(), end, count);
    text = {next, end};
    // `from_chars` accepts a minus sign, hence the check for negative counts.
    return error == std::errc() && count >= 0 ? std::optional(count) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> HttpResponseHead::ContentLength() const {
    const std::optional<std::string> value = headers.Find("Content-Length");
    if (!value || headers.Find("Transfer-Encoding")) {
        return std::nullopt;
    }
    std::string_view rest = *value;
    const std::optional<std::int64_t> length = TakeCount(rest, "");
    // Anything left after the digits voids the length, as in "12, 12" from a repeated header.
    return rest.empty() ? length : std::nullopt;
}

std::optional<ByteRange> HttpResponseHead::ContentRange() const {
    constexpr int kPartialContent = 206;
    const std::string value = headers.Find("Content-Range").value_or("");
    std::string_view rest = value;
    const std::optional<std::int64_t> first = TakeCount(rest, "bytes ");
    // For "bytes 0-99/200" the first call leaves "-99/200" and this one yields 99; the total is
    // not read.
    const std::optional<std::int64_t> last = TakeCount(rest, "-");
    if (status != kPartialContent || !first || !last) {
        return std::nullopt;
    }
    return ByteRange{*first, *last};
}

std::string HttpResponse::Text() const& {
    return std::string(Base::WithoutByteOrderMark(body));
}

std::string HttpResponse::Text() && {
    body.erase(0, body.size() - Base::WithoutByteOrderMark(body).size());
    // `body` is a member, so without the move it would be copied.
    return std::move(body);
}

} // namespace Web
