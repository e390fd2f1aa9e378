#pragma once

#include "app/extras/images/image_http_helper.h"
#include "base/keyed_hash.h"

#include <unordered_map>

namespace Quarlow::G7::Platform {

/// Shares one download, and then its bytes, among the users of an address. Main thread only.
class ImageLoaderHelper {
public:
    /// Makes the caller a user until its `Release`. A download that has failed is tried again.
    ImageTask Load(const std::string& url);
    /// The last user's release cancels the download and forgets the address. False for an unknown address.
    bool Release(const std::string& url);
    /// Cancels the download for all of its users, present and future. False for an unknown address.
    bool Cancel(const std::string& url);

private:
    struct LoadTask {
        bool HasFailed() const;

        ImageTask task;
        std::stop_source tokenSource;
        int users = 0;
    };

    std::unordered_map<std::string, LoadTask, Base::KeyHash<std::string>, std::equal_to<>> tasks_;
};

} // namespace Quarlow::G7::Platform
