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
/// Nothing raises: a configuration that is missing or unusable is an error in the engine log.
class SvSDKData {
public:
    /// Reads it again. A failure gives false; what was read before it stays.
    static bool Init();
    static const SDKConfigJsonData& Config();
};

} // namespace Quarlow
