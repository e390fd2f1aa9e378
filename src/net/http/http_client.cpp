/*
 * Sends one POST or GET and hands its outcome to a callback. Both public methods start the web
 * request and pass its task to the coroutine `Deliver`, which waits, logs, picks the result and
 * calls back. A `Wording` holds what differs between the two: the log texts and the result that
 * stands for a failure.
 */
#include "net/http/http_client.h"

#include "core/log/log.h"
#include "web/http_client.h"

namespace Quarlow::Net::HTTP {
namespace {

constexpr std::string_view kTag = "HttpClient";

struct Wording {
    std::string_view answered;
    std::string_view requestFailed;
    std::string_view callbackFailed;
    std::optional<std::string_view> failureResult;
};

constexpr Wording kPost{"postRequest response code is {0}, url is {1}",
                        "http request Exception, url is [{0}]", "response callback call failed",
                        "Connection failed"};
constexpr Wording kGet{"getRequest response code is {0}, url is {1}",
                       "http get request Exception, url is [{0}]", "get response callback call failed",
                       std::nullopt};

// Takes its arguments by value, as they must live on in the coroutine while it waits.
Task<> Deliver(Task<Web::HttpResponse> request, std::string url, Wording wording,
               HttpClient::ResponseDelegate callback) {
    // Replaced only on success, so a 404 and a lost connection give the callback the same result.
    std::optional<std::string> result(wording.failureResult);
    try {
        co_await Task<>(request);
        Web::HttpResponse response = std::move(request).TakeResult();
        Log::LogInfoFormat(kTag, wording.answered, response.status, url);
        if (response.IsSuccess()) {
            result = std::move(response).Text();
        }
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kTag, wording.requestFailed, url);
        Log::LogError(kTag, error);
    }
    // Has a `try` of its own, so that an error in the callback is not logged as a failed request.
    try {
        if (callback) {
            callback(std::move(result));
        }
    } catch (const std::exception& error) {
        Log::LogError(kTag, wording.callbackFailed);
        Log::LogError(kTag, error);
    }
}

} // namespace

Task<> HttpClient::HttpPostRequestAsync(std::string url, std::string postData,
                                        ResponseDelegate callback) const {
    return Deliver(
        Web::HttpClient(timeout_).PostAsync(url, std::move(postData), "application/json; charset=utf-8"), url,
        kPost, std::move(callback));
}

Task<> HttpClient::HttpGetRequestAsync(std::string url, ResponseDelegate callback) const {
    return Deliver(Web::HttpClient(timeout_).GetAsync(url), url, kGet, std::move(callback));
}

} // namespace Quarlow::Net::HTTP
