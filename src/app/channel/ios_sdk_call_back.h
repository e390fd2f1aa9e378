#pragma once

#include "app/channel/platform_manager.h"
#include "app/channel/sdk_call_back.h"

#include <string>
#include <utility>

namespace Quarlow {

/// A call of the platform that waits for its answer. Native code answers it directly, and the Java layer
/// through a proxy around it.
class IOSSDKCallBack {
public:
    explicit IOSSDKCallBack(SDKCallBack call) : call_(std::move(call)) {}

    /// Queues the answer for the main thread. Any thread.
    void OnResult(std::string result) const {
        PlatformManager::RunOnScriptThread({call_.callback, call_.method, call_.args, std::move(result)});
    }

private:
    SDKCallBack call_;
};

} // namespace Quarlow
