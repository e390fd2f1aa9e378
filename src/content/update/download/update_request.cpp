/*
 * Opens an HTTP request for a whole update file or a byte range of it, and returns the stream once
 * the answer's head reports success.
 */
#include "content/update/download/update_request.h"

#include "base/format.h"

namespace Quarlow::FileSystem::Download {

Web::HttpStream OpenUpdateRequest(std::string url, std::stop_token stop,
                                  std::optional<Web::ByteRange> range) {
    constexpr std::chrono::milliseconds kTimeout{10'000};
    Web::HttpRequest request;
    request.url = std::move(url);
    request.range = range;
    request.responseTimeout = kTimeout;
    request.readTimeout = kTimeout;
    request.stop = std::move(stop);

    Web::HttpStream answer(std::move(request));
    // The body is still unread here; raising destroys the local stream with it.
    if (!answer.Head().IsSuccess()) {
        throw Web::TransferError(Base::Format("The server answered with status {0}.", answer.Head().status));
    }
    return answer;
}

} // namespace Quarlow::FileSystem::Download
