#pragma once

#include "base/enum_names.h"
#include "core/vocabulary.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Texture;
}

namespace Quarlow {

enum class Agreement {
    AGREEMENT_FUND_SETTLEMENT,
    AGREEMENT_SPECIFIC_COMMERCIAL,
    AGREEMENT_REFUND_EXPLAIN,
    AGREEMENT_REFUND,
};

constexpr auto EnumNames(Agreement) {
    using enum Agreement;
    return Enumerators<AGREEMENT_FUND_SETTLEMENT, AGREEMENT_SPECIFIC_COMMERCIAL, AGREEMENT_REFUND_EXPLAIN,
                       AGREEMENT_REFUND>();
}

/// The calls of the publisher's account SDK. Its answers come later, as events of `SunvaleSDKEvent`. Main
/// thread only.
class SunvaleSDK {
public:
    /// Who asks for help.
    struct Player {
        std::string serverId;
        std::string roleUid;
        std::string roleName;
        std::string roleCreateTime;
        int purchase = 0;
        std::vector<std::string> tags;
    };

    using EventParameters = std::vector<std::pair<std::string, std::string>>;

    /// False, with an error in the engine log, when the configuration is unusable. May be called again.
    static bool Init();
    static void Login();
    static void ShowAiHelpFAQs(const Player& player);
    static void ShowAiHelpFAQs();
    static void ShowAccountCenter();
    static void ShowUserCenter();
    static std::optional<std::string> GetDeviceID();
    static void UserEventUpload(const std::string& eventName, const EventParameters& parameters);
    /// The image, which may be null, is handed over as "OqenShare.png" in the data folder.
    static void SystemShare(const std::string& text, Ref<Engine::Texture> image);
    static void RequestStoreReview();
    static bool AppleSignInAvailable();
    static void ShowAgreement(Agreement agreement);
};

} // namespace Quarlow
