#pragma once

#include "web/http_stream.h"

namespace Quarlow::FileSystem::Download {

/// Sends a GET to an update server and waits for the answer to begin. Raises also for an error status.
Web::HttpStream OpenUpdateRequest(std::string url, std::stop_token stop,
                                  std::optional<Web::ByteRange> range = std::nullopt);

} // namespace Quarlow::FileSystem::Download
