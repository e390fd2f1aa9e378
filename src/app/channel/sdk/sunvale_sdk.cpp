/*
 * Carries the game's calls to the publisher's account SDK through static methods of one Java
 * class, and logs each call made. Calls that open an SDK screen go through `OpenScreen`, which
 * takes a screenshot first; the others go through `CallWithActivity`, or straight to `Bridge` when
 * no activity is needed. `Init` has to succeed before the rest is of use: it loads the
 * configuration and installs the receiver. Apart from the device id, results come back later
 * through `SvSDKCallBack` and `SunvaleSDKEvent`.
 */
#include "app/channel/sdk/sunvale_sdk.h"

#include "android/account_sdk/account_sdk.h"
#include "android/java/activity.h"
#include "app/channel/sdk/oqen_debug.h"
#include "app/channel/sdk/screenshot_routine.h"
#include "app/channel/sdk/sv_sdk_call_back.h"
#include "app/channel/sdk/sv_sdk_data.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "core/config.h"
#include "core/log/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/system/application.h"

namespace Quarlow {
namespace {

Android::JavaClass Bridge() {
    return Android::JavaClass(Android::AccountSdk::kBridgeClass);
}

// The Java methods called this way take the activity as their first parameter, so `arguments`
// begin at the second.
template <class... Arguments>
void CallWithActivity(std::string_view method, const Arguments&... arguments) {
    Bridge().CallStatic(method, Android::CurrentActivity(), arguments...);
}

/// For a call that opens one of the SDK's own screens.
template <class... Arguments>
void OpenScreen(std::string_view method, const Arguments&... arguments) {
    CaptureScreenshotForSdk();
    CallWithActivity(method, arguments...);
}

// Arguments are matched by position, and several neighbours are strings, so a swapped pair would
// still compile and reach the help desk under the wrong heading. The tags travel as one JSON text.
void OpenHelp(const SunvaleSDK::Player& player) {
    CallWithActivity("showAiHelpFAQs", SvSDKData::Config().version, player.serverId, player.roleUid,
                     player.roleName, player.roleCreateTime, player.purchase, DumpJson(player.tags));
}

} // namespace

bool SunvaleSDK::Init() {
    OqenDebug::Log("Engine->Init");
    if (!SvSDKData::Init()) {
        return false;
    }
    // The receiver has to stand before "init" is sent, or the answer to it could find nobody. A
    // repeated `Init` reads the configuration again but keeps the first receiver.
    SvSDKCallBack::Init();
    OpenScreen("init", SvSDKData::Config().sdkUrl, "googleplay");
    return true;
}

void SunvaleSDK::Login() {
    OqenDebug::Log("Engine->Login");
    OpenScreen("login");
}

void SunvaleSDK::ShowAiHelpFAQs(const Player& player) {
    OqenDebug::Log(Format("Engine->showAiHelpFAQs: {0},{1},{2}, {3}, {4}, {5}", player.serverId,
                          player.roleUid, player.roleName, player.roleCreateTime, player.purchase,
                          DumpJson(player.tags)));
    OpenHelp(player);
}

void SunvaleSDK::ShowAiHelpFAQs() {
    OqenDebug::Log("Engine->showAiHelpFAQs");
    // An empty `Player` keeps the Java signature the same: blank texts, a purchase of 0 and an
    // empty tag list.
    OpenHelp({});
}

void SunvaleSDK::ShowAccountCenter() {
    OqenDebug::Log("Engine->ShowAccountCenter");
    OpenScreen("showAccountCenter");
}

void SunvaleSDK::ShowUserCenter() {
    OqenDebug::Log("Engine->ShowUserCenter");
    OpenScreen("showUserCenter");
}

std::optional<std::string> SunvaleSDK::GetDeviceID() {
    OqenDebug::Log("Engine->GetDeviceID");
    return Bridge().CallStatic("getDeviceId").AsText();
}

void SunvaleSDK::UserEventUpload(const std::string& eventName, const EventParameters& parameters) {
    Json object;
    for (const auto& [key, value] : parameters) {
        object[key] = value;
    }
    // Without parameters the SDK gets an empty text, not the dump of an empty `Json`.
    const std::string json = parameters.empty() ? "" : DumpJson(object);
    OqenDebug::Log(Format("Engine->UserEventUpload: {0}: {1}", eventName, json));
    CallWithActivity("userEventUpload", eventName, json);
}

void SunvaleSDK::SystemShare(const std::string& text, Ref<Engine::Texture> image) {
    // Stays empty without an image, which is how the Java side learns that only text is shared.
    std::string imagePath;
    if (image) {
        imagePath = Engine::Application::PersistentDataPath() + "/OqenShare.png";
        Config::MakeOwnFile("OqenShare.png", Log::WarnMadeAnew("SunvaleSDK"));
        // The file is written before the call below, so the path handed over names a finished
        // picture. The name is fixed, so each share replaces the picture of the one before.
        WriteFileAtomically(Engine::Application::PersistentDataPath(), "OqenShare.png", image->EncodePng());
    }
    OqenDebug::Log(Format("Engine->systemShare: {0}, {1}", text, imagePath));
    CallWithActivity("systemShare", text, imagePath);
}

void SunvaleSDK::RequestStoreReview() {
    OqenDebug::Log("Engine->RequestStoreReview");
    CallWithActivity("requestStoreReview");
}

bool SunvaleSDK::AppleSignInAvailable() {
    OqenDebug::Log("Engine->AppleSignInAvailable is not implemented on Android");
    return false;
}

void SunvaleSDK::ShowAgreement(Agreement agreement) {
    OqenDebug::Log(Format("Engine->showAgreement: {0}", agreement));
    // The agreement crosses as its position in the enum, `AGREEMENT_REFUND` as 3, so reordering
    // the enumerators changes which page opens.
    OpenScreen("showAgreement", static_cast<int>(agreement));
}

} // namespace Quarlow
