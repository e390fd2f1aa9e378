#include "web/http_client.h"

#include "base/immortal.h"
#include "web/http_stream.h"
#include "web/shutdown.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Web {
namespace {

using Base::Task;
using Base::TaskSource;

/// The turns to send, first come, first served. Any thread.
class Turns {
public:
    void SetLimit(std::int64_t count) {
        const std::scoped_lock lock(mutex_);
        limit_ = count;
    }

    std::int64_t Limit() {
        const std::scoped_lock lock(mutex_);
        return limit_;
    }

    /// Completes when the caller may send: at once while fewer than the limit are sending.
    Task<> Wait() {
        const TaskSource<> turn;
        const std::scoped_lock lock(mutex_);
        if (sending_ < limit_) {
            ++sending_;
            turn.SetResult();
        } else {
            waiting_.push_back(turn);
        }
        return turn.GetTask();
    }

    /// Hands the caller's turn to the first in line. After an abort nobody gets one.
    void Pass() {
        const std::scoped_lock lock(mutex_);
        if (AbortToken().stop_requested()) {
            return;
        }
        if (waiting_.empty()) {
            --sending_;
            return;
        }
        waiting_.front().SetResult();
        waiting_.pop_front();
    }

private:
    std::mutex mutex_;
    std::int64_t limit_ = kDefaultMaxRequestsInFlight;
    std::int64_t sending_ = 0;
    std::deque<TaskSource<>> waiting_;
};

Turns& SharedTurns() {
    return Base::Immortal<Turns>();
}

/// Passes on the outcome of the request. After an abort it stays suspended, until `ShutdownAsync` frees it.
Task<HttpResponse> SendAsync(HttpRequest request) {
    const Task<> turn = SharedTurns().Wait();
    co_await turn;
    auto work = Base::RunOnPool(
        [request = std::move(request)]() mutable { return HttpStream(std::move(request)).ReadToEnd(); });
    try {
        co_await Task<>(work);
    } catch (...) { // NOLINT(bugprone-empty-catch): `TakeResult` raises it again.
    }
    SharedTurns().Pass();
    if (AbortToken().stop_requested()) {
        const TaskSource<> never;
        co_await never.GetTask();
    }
    co_return std::move(work).TakeResult();
}

} // namespace

std::int64_t MaxRequestsInFlight() {
    return SharedTurns().Limit();
}

void SetMaxRequestsInFlight(std::int64_t count) {
    SharedTurns().SetLimit(count);
}

Task<HttpResponse> HttpClient::GetAsync(std::string url, std::stop_token stop) const {
    return SendAsync(MakeRequest(HttpMethod::Get, std::move(url), std::move(stop)));
}

Task<HttpResponse> HttpClient::PostAsync(std::string url, std::string body, std::string_view contentType,
                                         std::stop_token stop) const {
    HttpRequest request = MakeRequest(HttpMethod::Post, std::move(url), std::move(stop));
    request.headers.Set("Content-Type", contentType);
    request.body = std::move(body);
    return SendAsync(std::move(request));
}

Task<HttpResponse> HttpClient::PutAsync(std::string url, std::shared_ptr<BodySource> body,
                                        std::string_view contentType, std::stop_token stop) const {
    HttpRequest request = MakeRequest(HttpMethod::Put, std::move(url), std::move(stop));
    request.headers.Set("Content-Type", contentType);
    request.bodySource = std::move(body);
    return SendAsync(std::move(request));
}

HttpRequest HttpClient::MakeRequest(HttpMethod method, std::string url, std::stop_token stop) const {
    return {.method = method,
            .url = std::move(url),
            .headers = defaultHeaders_,
            .timeout = timeout_,
            .stop = std::move(stop)};
}

} // namespace Web
