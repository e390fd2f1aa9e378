#pragma once

#include "base/async/task.h"
#include "web/http_message.h"
#include "web/transfer_errors.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace Web {

/// As a phone's HTTP client does.
inline constexpr std::int64_t kDefaultMaxRequestsInFlight = 6;

/// How many requests of every `HttpClient` of the process run at once. Any thread.
std::int64_t MaxRequestsInFlight();

/// `count` is at least 1. Set at start-up, before the first request.
void SetMaxRequestsInFlight(std::int64_t count);

/// A time-out and headers for a series of asynchronous requests. Each request takes a copy of both when it
/// starts, so the client may be changed or destroyed while it runs.
///
/// A request runs on the pool, reads the whole answer, up to `AnswerLimit()`, and fails as an `HttpStream`
/// does. Its task completes on the main thread, after the body source has been let go, and never after
/// `Web::Shutdown`; take its result with `TakeResult` to spare a copy of the body.
///
/// No more than `MaxRequestsInFlight()` requests run at once. The others wait their turn, holding no thread,
/// in the order in which they were made, and each one's time-out starts when it is sent.
class HttpClient {
public:
    static constexpr std::chrono::seconds kDefaultTimeout{100};

    /// `timeout` limits each whole request, to the answer's last byte.
    explicit HttpClient(std::chrono::milliseconds timeout = kDefaultTimeout) : timeout_(timeout) {}

    HttpHeaders& DefaultHeaders() { return defaultHeaders_; }

    Base::Task<HttpResponse> GetAsync(std::string url, std::stop_token stop = {}) const;

    /// `contentType` is the header's whole value: "application/json; charset=utf-8".
    Base::Task<HttpResponse> PostAsync(std::string url, std::string body, std::string_view contentType,
                                       std::stop_token stop = {}) const;

    Base::Task<HttpResponse> PutAsync(std::string url, std::shared_ptr<BodySource> body,
                                      std::string_view contentType, std::stop_token stop = {}) const;

private:
    HttpRequest MakeRequest(HttpMethod method, std::string url, std::stop_token stop) const;

    std::chrono::milliseconds timeout_;
    HttpHeaders defaultHeaders_;
};

} // namespace Web
