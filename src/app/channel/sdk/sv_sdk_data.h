#pragma once

#include <string>

namespace Quarlow {

struct SDKConfigJsonData {
    std::string version;
    int environment = 0;
    std::string testUrl;
    std::string releaseUrl;
    std::string sdkUrl;
    std::string facebookAppId;
    std::string twitterKey;   ///< Secret.
    std::string aiHelpApiKey; ///< Secret.
    std::string aiHelpDomain;
    std::string aiHelpAndroidAppId;
    std::string aiHelpIosAppId;
};

/// The publisher SDK's configuration, from the resource "SDKConfigSettings". Main thread only.
class SvSDKData {
public:
    /// Reads it again. A failure goes to the engine log and gives false; what was read before it stays.
    static bool Init();
    static const SDKConfigJsonData& Config();
};

} // namespace Quarlow
