#pragma once

#include "web/http_headers.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace Web {

enum class HttpMethod { Get, Post, Put };

/// A request body that is read piece by piece, on the thread that runs the request. It is read once, so a
/// redirect that wants it again fails the request.
class BodySource {
public:
    virtual ~BodySource() = default;

    /// Asked once and sent as Content-Length. No more than this is read, and fewer bytes fail the request.
    virtual std::int64_t Length() const = 0;

    /// Fills the front of `buffer` and returns how many bytes that is; 0 at the end.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

struct ByteRange {
    std::int64_t first = 0;
    std::int64_t last = 0; ///< Inclusive.
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Begins with "http://" or "https://". Sent as it stands, save that blanks and non-ASCII are escaped.
    std::string url;
    HttpHeaders headers;
    std::string body;                       ///< For POST and PUT.
    std::shared_ptr<BodySource> bodySource; ///< Takes the place of `body`.
    std::optional<ByteRange> range;

    // A time-out of zero sets no limit.
    std::chrono::milliseconds timeout{};         ///< The whole exchange, to the answer's last byte.
    std::chrono::milliseconds responseTimeout{}; ///< Until the answer's headers are in.
    std::chrono::milliseconds readTimeout{};     ///< Each wait for more of the answer's body.

    std::stop_token stop;
};

/// Status and headers of the last answer, after all redirects.
struct HttpResponseHead {
    int status = 0;
    HttpHeaders headers;

    bool IsOk() const { return status == 200; }
    /// 200 to 299.
    bool IsSuccess() const { return status >= 200 && status <= 299; }

    /// The body's declared length, when there is one.
    std::optional<std::int64_t> ContentLength() const;

    /// The range that a 206 answer says it holds. None for any other, as from a server that ignores ranges.
    std::optional<ByteRange> ContentRange() const;
};

struct HttpResponse : HttpResponseHead {
    std::string body;

    /// The body without a leading UTF-8 byte-order mark.
    std::string Text() const&;
    /// The same, taking the body.
    std::string Text() &&;
};

} // namespace Web
