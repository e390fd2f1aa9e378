#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Receives the answers of the publisher's SDK, and turns one of them into an event each frame.
class SvSDKCallBack final : public Component {
public:
    static Description<SvSDKCallBack> Describe();

    /// Puts the one receiver on a new object "oqensdk_bridge", unless it exists, and lets the SDK answer to
    /// it.
    static void Init();
    /// Queues an answer: a JSON object whose "METHOD" names its kind. Anything else is logged and dropped.
    /// Any thread.
    static void CallBack(const std::string& json);

private:
    void OnFrame() override;
};

} // namespace Quarlow
