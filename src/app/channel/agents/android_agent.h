#pragma once

#include "android/java/activity.h"
#include "app/channel/agents/agent.h"

namespace Quarlow {

/// Forwards everything to the game's own activity. No channel selects it yet. An error of the Java layer is
/// logged and never reaches the caller.
class AndroidAgent final : public IAgent {
public:
    void Activate() override { Call("Activate"); }
    void Login(const std::string& json) override;
    void Logout(const std::string&) override { Call("Logout"); }
    void Quit() override { Call("Quit"); }
    void AccountCenter() override { Call("AccountCenter"); }
    void SwitchAccount() override { Call("SwitchAccount"); }
    void ShowCustomerService(const std::string& info) override { Call("Helper", {info}); }
    void Invoke(const std::string& name, const std::string& json) override { Call(name, {json}); }
    void Invoke_v2(const std::string& name, const std::string& json, SDKCallBack::Callback callback) override;
    std::optional<std::string> GetData(const std::string& name, const std::string& json) override;
    std::optional<std::string> GetChannel() override;
    void ShowPrivacy() override { Call("ShowPrivacy"); }
    int IsNeedOpenGameExitDialog() override;
    void Analytics(AnalyticsCall call, const std::string& param) override;

    void CreateRoleReport(const std::string& data) { Call("CreateRoleReport", {data}); }
    /// The activity's method takes no data.
    void LevelUpReport(const std::string& /*data*/) { Call("LevelUpReport"); }
    void LoginReport(const std::string& data) { Call("LoginReport", {data}); }
    void ShowHelpPage() { Call("ShowHelpPage"); }

private:
    /// On Android's UI thread, without waiting.
    void Call(std::string method, Android::JavaArguments arguments = {}) const;
    /// On this thread. A failure gives a default result.
    template <class Result>
    Result CallData(Result (Android::JavaValue::*convert)() const, std::string_view method,
                    const Android::JavaArguments& arguments = {}) const;

    Android::JavaObject activity_ = Android::CurrentActivity();
};

} // namespace Quarlow
