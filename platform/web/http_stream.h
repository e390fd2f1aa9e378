#pragma once

#include "web/http_message.h"
#include "web/transfer_errors.h"

#include <cstddef>
#include <memory>
#include <span>

namespace Web {

/// One request whose answer is read piece by piece. Its calls block, so it belongs on a pool thread or a
/// thread of its own; `HttpRequest::stop` ends them from any other. Destroying it closes the connection.
///
/// An error status is an answer like any other. A failure raises `TransferError`, `TransferTimeout` or
/// `OperationCancelled`; a request that cannot be sent as given raises `ArgumentError`.
class HttpStream {
public:
    /// Sends the request, follows redirects and waits for the headers of the last answer.
    explicit HttpStream(HttpRequest request);
    HttpStream(HttpStream&&) noexcept;
    HttpStream& operator=(HttpStream&&) noexcept;
    ~HttpStream();

    const HttpResponseHead& Head() const;

    /// Waits for at least one byte of the body, puts what has arrived at the front of `buffer` and returns
    /// the count; 0 at the end. When the server closes early, every byte that came is delivered before
    /// `TransferCutShort` is raised.
    std::size_t Read(std::span<char> buffer);

    /// The head with the rest of the body. Raises `AnswerTooLarge` as soon as the body would pass
    /// `AnswerLimit()`, and before reading any of it when its declared length does.
    HttpResponse ReadToEnd();

private:
    class Exchange;

    std::unique_ptr<Exchange> exchange_;
};

} // namespace Web
