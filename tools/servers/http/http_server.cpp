/*
 * Serves scripted replies over HTTP or HTTPS on the loopback address and records the requests that
 * come. The library calls `Serve` on its own threads; it records the request, picks the handler
 * for the path or the fallback, and sets up a provider that writes the body after `Serve` has
 * returned. One mutex guards the handlers, the records and the release flag, and one condition
 * variable announces both new requests and the release. Replies can be delayed, held, cut short or
 * endless, so a held one keeps a library thread waiting until `Release`.
 */
#include "servers/http/http_server.h"

#include "base/errors.h"
#include "base/text.h"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

/// The HTTP library is not built for the thread sanitizer, which therefore misses the guards of its statics.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

namespace Servers {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::chrono::seconds kLongestWait{60};
constexpr std::size_t kFileBlockBytes = 256 * 1024;
constexpr std::size_t kSlowPieces = 5;

std::unique_ptr<httplib::Server> CreateServer(const HttpServerOptions& options) {
    if (options.certificateFile.empty()) {
        return std::make_unique<httplib::Server>();
    }
    return std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
}

/// The library's own choice also lets a second server listen on the same port, and the two would share its
/// requests.
void RefuseTakenPorts(httplib::Server& server) {
    // With this option alone, a port whose old connections are in TIME_WAIT can still be taken
    // again.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

/// Returns the port. Raises `IoError` when another socket holds it, or when there is none free.
int Bind(httplib::Server& server, int port) {
    // The library tells only that binding failed. Clearing `errno` first keeps an older error from
    // being given as the reason.
    errno = 0;
    const int bound =
        port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (bound < 0) {
        const std::string reason = errno != 0 ? ": " + std::generic_category().message(errno) : "";
        throw Base::IoError(port == 0 ? "Cannot listen on any port" + reason
                                      : "Cannot listen on port " + std::to_string(port) + reason);
    }
    return bound;
}

bool WritePart(const Reply& reply, std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    if (reply.file.empty()) {
        // An empty part counts as written without a call to the sink.
        return length == 0 || sink.write(reply.body.data() + offset, length);
    }
    // Opened anew for each part, so that requests served at the same time do not share a position.
    std::ifstream file(reply.file, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    std::string block(kFileBlockBytes, '\0');
    while (length > 0) {
        const std::size_t count = std::min(length, block.size());
        // A file that has become shorter since its size was taken fails here, and the reply ends
        // unfinished.
        if (!file.read(block.data(), static_cast<std::streamsize>(count)) ||
            !sink.write(block.data(), count)) {
            return false;
        }
        length -= count;
    }
    return true;
}

bool WriteSlowly(const Reply& reply, std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    const std::size_t pieces = reply.duration.count() > 0 ? kSlowPieces : 1;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        // The wait comes before each piece, so even the first byte of a slow reply is late.
        std::this_thread::sleep_for(reply.duration / pieces);
        // Multiplying before dividing spreads the remainder and leaves no gaps: 12 bytes in 5
        // pieces begin at 0, 2, 4, 7 and 9, and the last ends at 12.
        const std::size_t begin = length * piece / pieces;
        if (!WritePart(reply, offset + begin, length * (piece + 1) / pieces - begin, sink)) {
            return false;
        }
    }
    return true;
}

ReceivedRequest Describe(const httplib::Request& request) {
    ReceivedRequest received{request.method, request.path, request.target, {}, request.body};
    for (const auto& [name, value] : request.headers) {
        // Lower case lets a test look a header up however the client wrote it. Of headers with the
        // same name, the last one stays.
        received.headers[Base::ToLower(name)] = value;
    }
    return received;
}

} // namespace

class HttpServer::Backend {
public:
    explicit Backend(const HttpServerOptions& options) : server_(CreateServer(options)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server_->Get(".*", serve).Post(".*", serve).Put(".*", serve);
        // An idle connection would delay the server's end.
        server_->set_keep_alive_max_count(1);
        RefuseTakenPorts(*server_);
        const int port = Bind(*server_, options.port);
        origin_ = std::string(options.certificateFile.empty() ? "http://" : "https://") + kHost + ":" +
                  std::to_string(port);
        // The call blocks for as long as the server runs, so it needs a thread of its own. The
        // port is already bound, so a failure to bind has been raised to the caller by now.
        listener_ = std::jthread([this] { server_->listen_after_bind(); });
        // A stop that comes before the server runs is lost.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    // The release must come first: a reply still held would keep its library thread waiting, and
    // the server could not finish. After the stop, the listener's thread is joined as the members
    // are destroyed.
    ~Backend() {
        Release();
        server_->stop();
    }

    const std::string& Origin() const { return origin_; }

    void SetHandler(std::string path, Handler handler) {
        const std::scoped_lock lock(mutex_);
        handlers_[std::move(path)] = std::move(handler);
    }

    void SetFallback(Handler handler) {
        const std::scoped_lock lock(mutex_);
        fallback_ = std::move(handler);
    }

    std::vector<ReceivedRequest> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    bool WaitForRequests(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Counts all requests since the start, not just those that come during the call. False
        // means that the time ran out first.
        return changed_.wait_for(lock, kLongestWait, [&] { return requests_.size() >= count; });
    }

    void Release() {
        const std::scoped_lock lock(mutex_);
        // Never set back, so replies that would hold after this go straight on.
        released_ = true;
        changed_.notify_all();
    }

private:
    void AwaitRelease() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return released_; });
    }

    Reply RecordAndAnswer(const httplib::Request& request) {
        const ReceivedRequest received = Describe(request);
        std::unique_lock lock(mutex_);
        // Recorded before the handler runs and before any hold, so a test can wait for a request
        // whose reply is still held.
        requests_.push_back(received);
        changed_.notify_all();
        const auto own = handlers_.find(request.path);
        // Copied, so that another thread may replace the handler while this one is in use.
        const Handler handler = own != handlers_.end() ? own->second : fallback_;
        // The handler runs without the lock, so it may itself call the server, to set another
        // handler for instance, without a deadlock.
        lock.unlock();
        return handler ? handler(received) : Reply{.status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Shared, because the providers below run after this method has returned; their copies of
        // the pointer keep the reply alive.
        const auto reply = std::make_shared<const Reply>(RecordAndAnswer(request));
        if (reply->hold) {
            AwaitRelease();
        }
        if (reply->ignoreRange || reply->chunked || reply->endless || reply->status != 200) {
            // The library cuts every body to the request's ranges and has no switch for it.
            const_cast<httplib::Request&>(request).ranges.clear();
        }
        // Ranges that are still there will be applied by the library, so the status has to say
        // that the content is partial.
        response.status = request.ranges.empty() ? reply->status : 206;
        response.headers.insert(reply->headers.begin(), reply->headers.end());

        const std::string type = "application/octet-stream";
        const std::size_t size =
            reply->file.empty() ? reply->body.size() : std::filesystem::file_size(reply->file);
        if (reply->endless) {
            // Never calls `done`, so the library asks for the body again and again until a write
            // fails or the server stops.
            response.set_chunked_content_provider(type, [reply](std::size_t, httplib::DataSink& sink) {
                return sink.write(reply->body.data(), reply->body.size());
            });
        } else if (reply->chunked) {
            response.set_chunked_content_provider(type, [=, this](std::size_t, httplib::DataSink& sink) {
                const bool whole = WriteBody(*reply, 0, size, sink);
                // A chunked body is written whole in one call, and `done` then sends the closing
                // chunk. A cut body returns false instead, so the client never sees that chunk.
                if (whole) {
                    sink.done();
                }
                return whole;
            });
        } else if (size > 0) {
            response.set_content_provider(
                size, type, [=, this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    return offset + length <= size && WriteBody(*reply, offset, length, sink);
                });
        }
    }

    /// False closes the connection.
    bool WriteBody(const Reply& reply, std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        // Both limits count from the start of this part, not of the whole body. With 100 bytes,
        // `holdAfter` 40 and `cutAfter` 70, it writes 40, waits for the release, writes 30 more
        // and returns false.
        length = std::min(length, reply.cutAfter.value_or(length));
        const std::size_t front = std::min(length, reply.holdAfter.value_or(length));
        // Only the bytes before the hold are spread over the reply's duration; the rest goes out
        // at once.
        if (!WriteSlowly(reply, offset, front, sink)) {
            return false;
        }
        if (reply.holdAfter) {
            AwaitRelease();
        }
        // A cut reply returns false even when all its bytes were written, since that is what
        // closes the connection.
        return WritePart(reply, offset + front, length - front, sink) && !reply.cutAfter;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Handler> handlers_;
    Handler fallback_;
    std::vector<ReceivedRequest> requests_;
    bool released_ = false;

    std::string origin_;
    std::unique_ptr<httplib::Server> server_;
    // Declared last, so that it is destroyed first: its thread is joined while the server and the
    // state that the handlers use still exist.
    std::jthread listener_;
};

HttpServer::HttpServer(const HttpServerOptions& options) : backend_(std::make_unique<Backend>(options)) {}

// Defined here, where `Backend` is complete, as the `unique_ptr` needs in order to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::On(std::string path, Reply reply) {
    // A fixed reply is a handler that ignores the request and returns a copy each time, so both
    // kinds take the same path.
    OnRequest(std::move(path), [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void HttpServer::OnRequest(std::string path, Handler handler) {
    backend_->SetHandler(std::move(path), std::move(handler));
}

void HttpServer::OnOtherRequests(Handler handler) {
    backend_->SetFallback(std::move(handler));
}

std::string HttpServer::Url(std::string_view target) const {
    return backend_->Origin() + std::string(target);
}

std::vector<ReceivedRequest> HttpServer::Requests() const {
    return backend_->Requests();
}

bool HttpServer::WaitForRequests(std::size_t count) const {
    return backend_->WaitForRequests(count);
}

void HttpServer::Release() {
    backend_->Release();
}

} // namespace Servers
