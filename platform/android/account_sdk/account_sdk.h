#pragma once

#include <functional>
#include <string>

namespace Android {

/// The publisher's account SDK, behind the static methods of one Java class. Being headless, it shows no
/// screens and answers nothing by itself: whoever plays the player sends the answers. Any thread.
class AccountSdk {
public:
    using Receiver = std::function<void(const std::string& json)>;

    static constexpr const char* kBridgeClass = "com.sunvale.oqensdk.bridge.OqenSdkEngineBridge";

    /// Adds the bridge class to the Java layer.
    static void Install();

    /// Replaces the one receiver of the answers; an empty one removes it.
    static void SetReceiver(Receiver receiver);
    /// The SDK's side: hands an answer to the receiver, on the calling thread. False when there is none.
    static bool SendAnswer(const std::string& json);
};

} // namespace Android
