#pragma once

#include <functional>
#include <string>

namespace Quarlow {

/// The result of one asynchronous call of the platform.
struct SDKCallBack {
    using Callback = std::function<void(const SDKCallBack&)>;

    void Invoke() const {
        if (callback) {
            callback(*this);
        }
    }

    Callback callback;
    std::string method;
    std::string args;   ///< JSON.
    std::string result; ///< JSON.
};

} // namespace Quarlow
