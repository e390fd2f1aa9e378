#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Servers {

struct ReceivedRequest {
    std::string method;
    std::string path;                           ///< Decoded.
    std::string target;                         ///< Path and query, as sent.
    std::map<std::string, std::string> headers; ///< By lower-case name.
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Sent in place of `body`, piece by piece.
    std::filesystem::path file;

    /// A 200 to a request with a byte range becomes a 206 with that range, unless this is set.
    bool ignoreRange = false;
    /// Sends the body in chunks, with no declared length.
    bool chunked = false;
    /// Sends `body`, which must not be empty, in chunks again and again until the client goes away.
    bool endless = false;
    /// Sends nothing until `Release`.
    bool hold = false;
    /// Pauses after this many bytes of the body, until `Release`.
    std::optional<std::size_t> holdAfter;
    /// Closes the connection after this many bytes of the body.
    std::optional<std::size_t> cutAfter;
    /// Sends the body in pieces, over this much time.
    std::chrono::milliseconds duration{};
};

struct HttpServerOptions {
    int port = 0; ///< 0 for any free one.
    /// With these two it speaks https.
    std::string certificateFile;
    std::string keyFile;
};

/// An HTTP server on 127.0.0.1 that records what it is asked and can be told to misbehave.
/// A path without a reply gets 404. Any thread may call it.
class HttpServer {
public:
    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    /// Raises `IoError` when it cannot listen.
    explicit HttpServer(const HttpServerOptions& options = {});
    ~HttpServer();

    /// Sets or replaces the answer for `path`, for GET, POST and PUT and whatever the query.
    void On(std::string path, Reply reply);
    void OnRequest(std::string path, Handler handler);
    /// Answers for every path that has no answer of its own.
    void OnOtherRequests(Handler handler);

    /// "http://127.0.0.1:port" followed by `target`.
    std::string Url(std::string_view target = "") const;

    /// Every request received whole so far, in order.
    std::vector<ReceivedRequest> Requests() const;

    /// Blocks until there are `count` of those; false when that takes unreasonably long.
    bool WaitForRequests(std::size_t count) const;

    /// Lets held replies, present and future, go on.
    void Release();

private:
    class Backend;

    std::unique_ptr<Backend> backend_;
};

} // namespace Servers
