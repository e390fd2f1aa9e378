#include "web/http_client.h"

#include "web/http_stream.h"
#include "web/shutdown.h"

#include <utility>

namespace Web {
namespace {

using Base::Task;

/// Passes on the outcome of `work`. After an abort it stays suspended, until `ShutdownAsync` frees it.
Task<HttpResponse> UnlessAborted(Task<HttpResponse> work) {
    try {
        co_await Task<>(work);
    } catch (...) { // NOLINT(bugprone-empty-catch): `Result` raises it again.
    }
    if (AbortToken().stop_requested()) {
        const Base::TaskSource<> never;
        co_await never.GetTask();
    }
    co_return work.Result();
}

Task<HttpResponse> SendAsync(HttpRequest request) {
    return UnlessAborted(Base::RunOnPool(
        [request = std::move(request)]() mutable { return HttpStream(std::move(request)).ReadToEnd(); }));
}

} // namespace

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
