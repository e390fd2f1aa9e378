#pragma once

#include "app/channel/sdk_call_back.h"
#include "base/enum_names.h"

#include <optional>
#include <string>

namespace Quarlow {

/// The calls of the analytics service. Scripts and the game's activity know them by these names.
enum class AnalyticsCall {
    Init_TA,
    TimeEvent_TA,
    Login_TA,
    Logout_TA,
    UploadEvent_TA,
    AddUserProperties_TA,
    SetSuperProperties_TA,
    SetUserProperties_TA,
    SetUserPropertiesOnce_TA,
    UnSetUserProperties_TA,
    DeleteUser_TA,
    AppendUserProperties_TA,
    SetNetworkType_TA,
    EnableTracking_TA,
    StopTracking_TA,
    StopTrackingAndDeleteUser_TA,
    FirstEvent_TA,
    UpdatableEvent_TA,
    OverWritableEvent_TA,
};

constexpr auto EnumNames(AnalyticsCall) {
    using enum AnalyticsCall;
    return Base::Enumerators<
        Init_TA, TimeEvent_TA, Login_TA, Logout_TA, UploadEvent_TA, AddUserProperties_TA,
        SetSuperProperties_TA, SetUserProperties_TA, SetUserPropertiesOnce_TA, UnSetUserProperties_TA,
        DeleteUser_TA, AppendUserProperties_TA, SetNetworkType_TA, EnableTracking_TA, StopTracking_TA,
        StopTrackingAndDeleteUser_TA, FirstEvent_TA, UpdatableEvent_TA, OverWritableEvent_TA>();
}

/// Whether the call has a JSON parameter.
constexpr bool TakesParameter(AnalyticsCall call) {
    using enum AnalyticsCall;
    return call != Logout_TA && call != DeleteUser_TA && call != StopTracking_TA &&
           call != StopTrackingAndDeleteUser_TA;
}

/// Speaks to one distribution channel. What a channel does not offer does nothing. Main thread only.
class IAgent {
public:
    virtual ~IAgent() = default;

    /// `PlatformManager::OnInitCallBack` must follow, from here or from the Java layer.
    virtual void Init() {}
    virtual void Activate() {}
    virtual void Login(const std::string& /*json*/) {}
    virtual void Logout(const std::string& /*json*/) {}
    virtual void Quit() {}
    virtual void AccountCenter() {}
    virtual void SwitchAccount() {}
    virtual void ShowCustomerService(const std::string& /*info*/) {}
    virtual void Report(const std::string& /*json*/) {}
    virtual void Invoke(const std::string& /*name*/, const std::string& /*json*/) {}
    /// The callback, if it runs at all, runs from `PlatformManager::OnUpdate`.
    virtual void Invoke_v2(const std::string& name, const std::string& json,
                           SDKCallBack::Callback callback) = 0;
    virtual std::optional<std::string> GetData(const std::string& name, const std::string& json) = 0;
    virtual std::optional<std::string> GetChannel() = 0;
    virtual void ShowPrivacy() {}
    /// 1 when the game is to show its own exit dialog.
    virtual int IsNeedOpenGameExitDialog() { return 1; }
    /// `param` is empty for a call that takes none.
    virtual void Analytics(AnalyticsCall /*call*/, const std::string& /*param*/) {}
};

} // namespace Quarlow
