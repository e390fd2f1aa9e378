/*
 * Runs an HTTP or HTTPS server on the loopback address inside the test's own process, and lets the
 * test script its replies. A request arrives on one of the library's threads, is recorded, and is
 * answered by the handler set for its path. The reply may then be held before its headers or
 * partway through its body until Release, or be cut short. Tests call in from their own threads,
 * so handlers, records and the release flag share one mutex, and one condition variable announces
 * changes to the last two.
 */
#include "support/http/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/http/test_certificate.h"

/// The HTTP library is not built for the thread sanitizer, which therefore misses the guards of its statics.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

namespace Testing {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::chrono::seconds kLongestWait{60};

std::unique_ptr<httplib::Server> CreateServer(const TestCertificate* certificate) {
    if (certificate == nullptr) {
        return std::make_unique<httplib::Server>();
    }
    return std::make_unique<httplib::SSLServer>(certificate->CertificateFile().c_str(),
                                                certificate->KeyFile().c_str());
}

ReceivedRequest Describe(const httplib::Request& request) {
    // The target keeps the query, while handlers are looked up by the path alone.
    ReceivedRequest received{request.method, request.target, {}, request.body};
    for (const auto& [name, value] : request.headers) {
        std::string key = name;
        // Lower case lets tests look a header up without regard to how the client spelled it. When
        // a name comes more than once, the last value wins. The letter is unsigned because tolower
        // is undefined for negative values.
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        received.headers[key] = value;
    }
    return received;
}

} // namespace

class LoopbackServer::Backend {
public:
    explicit Backend(const TestCertificate* certificate) : server_(CreateServer(certificate)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        // The library matches every path to the same function; the choice by path is made in
        // RecordAndAnswer.
        server_->Get(".*", serve).Post(".*", serve).Put(".*", serve);
        // An idle connection would delay the server's end.
        server_->set_keep_alive_max_count(1);
        // The system picks a free port, so servers can run side by side; the origin can only be
        // put together afterwards.
        const int port = server_->bind_to_any_port(kHost);
        if (port < 0) {
            throw std::runtime_error("The loopback server could not listen.");
        }
        origin_ = std::string(certificate ? "https://" : "http://") + kHost + ":" + std::to_string(port);
        listener_ = std::jthread([this] { server_->listen_after_bind(); });
        // A stop that comes before the server runs is lost.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Backend() {
        // Must come first: a request that waits in AwaitRelease would otherwise keep the listener
        // from ending, and its join would never return.
        Release();
        server_->stop();
    }

    const std::string& Origin() const { return origin_; }

    void SetHandler(std::string path, Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_[std::move(path)] = std::move(handler);
    }

    std::vector<ReceivedRequest> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    bool WaitForRequests(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Counts all requests since the server began, not since this call. Gives false when the
        // longest wait runs out.
        return changed_.wait_for(lock, kLongestWait, [&] { return requests_.size() >= count; });
    }

    void Release() {
        const std::lock_guard lock(mutex_);
        // Never set back, so replies that come later are not held at all.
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
        // Recorded before the answer is made, so WaitForRequests sees a request even while its
        // reply is held.
        requests_.push_back(received);
        changed_.notify_all();
        // An unknown path gets an empty handler here, which leads to the 404 below.
        const Handler handler = handlers_[request.path];
        // The handler runs without the lock, so it may call the server itself and does not hold up
        // other requests.
        lock.unlock();
        return handler ? handler(received) : Reply{.status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Shared, because the library calls the content providers after this function has
        // returned.
        const auto reply = std::make_shared<const Reply>(RecordAndAnswer(request));
        if (reply->hold) {
            AwaitRelease();
        }
        if (reply->ignoreRange || reply->chunked || reply->status != 200) {
            // The library cuts every body to the request's ranges and has no switch for it.
            const_cast<httplib::Request&>(request).ranges.clear();
        }
        // Ranges are left only for an unchunked 200 reply that does not ignore them; any other
        // reply keeps its own status.
        response.status = request.ranges.empty() ? reply->status : 206;
        response.headers.insert(reply->headers.begin(), reply->headers.end());

        const std::string type = "application/octet-stream";
        if (reply->chunked) {
            response.set_chunked_content_provider(type, [this, reply](std::size_t, httplib::DataSink& sink) {
                // The whole body goes out in the first call. Without done() the closing chunk is
                // missing, so the client can tell that a cut body is incomplete.
                const bool whole = WriteBody(*reply, reply->body, sink);
                if (whole) {
                    sink.done();
                }
                return whole;
            });
        } else if (!reply->body.empty()) {
            // The full length is announced even if the body will be cut. For a request of bytes 2
            // to 5, the offset is 2 and the length 4, and cutAfter and holdAfter count from the
            // start of that piece.
            response.set_content_provider(
                reply->body.size(), type,
                [this, reply](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::string_view body = reply->body;
                    return offset + length <= body.size() &&
                           WriteBody(*reply, body.substr(offset, length), sink);
                });
        }
    }

    /// False closes the connection.
    bool WriteBody(const Reply& reply, std::string_view body, httplib::DataSink& sink) {
        const auto write = [&](std::string_view part) {
            return part.empty() || sink.write(part.data(), part.size());
        };
        // With the body "abcdefgh", a hold after 3 and a cut after 5, "abc" is sent, the release
        // awaited, "de" sent, and the connection closed. Limits beyond the body's end have no
        // effect on the text.
        body = body.substr(0, reply.cutAfter.value_or(body.size()));
        const std::string_view front = body.substr(0, reply.holdAfter.value_or(body.size()));
        if (!write(front)) {
            return false;
        }
        if (reply.holdAfter) {
            AwaitRelease();
        }
        // A cut gives false even when every write succeeded, since that is what closes the
        // connection.
        return write(body.substr(front.size())) && !reply.cutAfter;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Handler> handlers_;
    std::vector<ReceivedRequest> requests_;
    bool released_ = false;

    std::string origin_;
    std::unique_ptr<httplib::Server> server_;
    // Declared last and so destroyed first: its join ends the listening before the server and the
    // mutex go.
    std::jthread listener_;
};

LoopbackServer::LoopbackServer(const TestCertificate* certificate)
    : backend_(std::make_unique<Backend>(certificate)) {}

// Defined here, where Backend is complete, as unique_ptr needs to delete it.
LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::On(std::string path, Reply reply) {
    OnRequest(std::move(path), [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::OnRequest(std::string path, Handler handler) {
    backend_->SetHandler(std::move(path), std::move(handler));
}

// The target is appended as it stands, so it has to begin with a slash.
std::string LoopbackServer::Url(std::string_view target) const {
    return backend_->Origin() + std::string(target);
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    return backend_->Requests();
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
    return backend_->WaitForRequests(count);
}

void LoopbackServer::Release() {
    backend_->Release();
}

} // namespace Testing
