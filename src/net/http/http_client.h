#pragma once

#include "base/async/task.h"
#include "core/vocabulary.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Quarlow::Net::HTTP {

/// One-shot requests for scripts. The callback, which may be null, gets the body of a successful answer on
/// the main thread; what it raises is logged. A request outlives its client.
class HttpClient {
public:
    using ResponseDelegate = std::function<void(std::optional<std::string> result)>;

    explicit HttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(15)) : timeout_(timeout) {}

    /// Posts JSON. A failure, or a status outside 200 to 299, gives "Connection failed".
    Task<> HttpPostRequestAsync(std::string url, std::string postData, ResponseDelegate callback) const;
    /// Here they give no text.
    Task<> HttpGetRequestAsync(std::string url, ResponseDelegate callback) const;

private:
    std::chrono::milliseconds timeout_;
};

} // namespace Quarlow::Net::HTTP
