#pragma once

#include "app/channel/agents/agent.h"
#include "core/vocabulary.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quarlow {

/// The kinds of result that the publisher's SDK reports to the scripts.
enum class CBType { Init = 1, Login, Logout };

constexpr auto EnumNames(CBType) {
    using enum CBType;
    return Enumerators<Init, Login, Logout>();
}

/// The door to the distribution channel that the package was built for. Whatever goes to the channel's agent
/// raises `NullReference` until `Init` has chosen one. Main thread only, unless noted.
/// Failures raise to the caller, as does what a script's callback raises. A call that Java refuses is an info
/// line in the app log under "PlatformManager", or, where it asks for data or an answer, an engine-log entry.
class PlatformManager {
public:
    using InitDelegate = std::function<void()>;
    using JsonDelegate = std::function<void(const std::string& json)>;
    using CommonDelegate = std::function<void(CBType kind, const std::string& json)>;

    static constexpr std::string_view kLogTag = "PlatformManager";

    /// Reads the channel from the resource "thornwake_platform" and starts its agent, which runs the init
    /// callback inside this call. Raises when the resource is missing or names no channel that we know.
    static void Init();
    /// The last step of `Init`, for an agent that no channel selects.
    static void Start(std::unique_ptr<IAgent> agent);
    /// Runs the results that were queued when it began. When one raises, the others stay queued.
    static void OnUpdate();
    /// Queues a result for `OnUpdate`. Any thread.
    static void RunOnScriptThread(SDKCallBack result);

    static void SetInitCallback(InitDelegate callback);
    static void SetLoginCallback(JsonDelegate callback);
    /// Without one, failures go to the login callback.
    static void SetLoginFailCallback(JsonDelegate callback);
    static void SetLogoutCallback(JsonDelegate callback);
    static void SetQuitCallback(JsonDelegate callback);

    /// The channel's results, from its agent or from the Java layer. Only the first report of the start
    /// runs the init callback; a later one is logged with a warning.
    static void OnInitCallBack();
    static void OnLoginCallBack(const std::string& json);
    static void OnLoginFailCallBack(const std::string& json);
    static void OnLogoutCallBack(const std::string& json);
    static void OnQuitCallBack(const std::string& json);

    /// "none" or "sunv".
    static const std::string& GetChannel();
    /// What the agent calls its channel: for the publisher's, the type that followed "sunv_".
    static std::optional<std::string> GetChannelID() { return Agent().GetChannel(); }
    static const std::string& GetPlatform();
    static bool InMultiWindow();

    static void Activate() { Agent().Activate(); }
    static void Login(const std::string& json);
    static void Logout(const std::string& json) { Agent().Logout(json); }
    static void AccountCenter() { Agent().AccountCenter(); }
    static void SwitchAccount() { Agent().SwitchAccount(); }
    static void Quit() { Agent().Quit(); }
    static void ShowPrivacy() { Agent().ShowPrivacy(); }
    static bool IsNeedOpenGameExitDialog() { return Agent().IsNeedOpenGameExitDialog() == 1; }
    static void ShowCustomerService(const std::string& info) { Agent().ShowCustomerService(info); }
    static void Report(const std::string& json) { Agent().Report(json); }
    static void Invoke(const std::string& type, const std::string& json) { Agent().Invoke(type, json); }
    static void Invoke_v2(const std::string& method, const std::string& json, SDKCallBack::Callback callback);
    static std::optional<std::string> GetData(const std::string& name, const std::string& param);
    /// `Init_TA` is dropped once `EventAnalytics` has sent its own.
    static void Analytics(AnalyticsCall call, const std::string& param = {});

    /// These do nothing on other channels than the publisher's.
    static void SetSdkCallback(CommonDelegate callback);
    static void OpenUserCenter();
    static void ShowAgreement(int agreement);

private:
    static IAgent& Agent();
};

} // namespace Quarlow
