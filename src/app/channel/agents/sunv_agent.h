#pragma once

#include "app/channel/agents/agent.h"
#include "app/channel/platform_manager.h"
#include "app/channel/sdk/sdk_results.h"
#include "app/channel/sdk/sunvale_sdk.h"
#include "base/signal.h"

#include <vector>

namespace Quarlow {

/// The agent of the publisher's channel, over the publisher's account SDK.
class SunvAgent final : public IAgent {
public:
    static constexpr const char* kChannel = "sunv";

    explicit SunvAgent(std::string channelType) : channelType_(std::move(channelType)) {}

    void Init() override;
    void Activate() override;
    void Login(const std::string& json) override;
    void AccountCenter() override;
    /// These two raise `FormatError` for a text of the wrong form, and then send nothing.
    void ShowCustomerService(const std::string& info) override;
    void Report(const std::string& json) override;
    void Invoke(const std::string& name, const std::string& json) override;
    void Invoke_v2(const std::string& name, const std::string& json, SDKCallBack::Callback callback) override;
    /// "init" and "login" give the last such result as JSON, "null" before there is one.
    std::optional<std::string> GetData(const std::string& name, const std::string& json) override;
    std::optional<std::string> GetChannel() override { return channelType_; }

    /// Reports the kept initialisation result to it at once.
    void SetSdkCallback(PlatformManager::CommonDelegate callback);
    void ShowAgreement(Agreement agreement);
    void OpenUserCenter();
    std::optional<std::string> GetDeviceID();
    void OpenRatePanel();
    bool CanAppleSignIn();
    void ShareImage(const std::string& text, Ref<Engine::Texture> image);

private:
    void BindCallbackEvent();
    void OnIniteResponse(const std::optional<InitRet>& result);
    void OnLoginResponse(const std::optional<LoginRet>& result);
    /// Logout, account deletion and cache clearing all end the player's login.
    void OnLoginEnded(std::string_view logFormat, const std::optional<EmptyRet>& result);
    void ReportToScripts(CBType kind, const std::string& json) const;

    std::string channelType_;
    PlatformManager::CommonDelegate sdkCallback_;
    std::optional<InitRet> initRet_;
    std::optional<LoginRet> loginRet_;
    std::vector<ScopedConnection> connections_;
};

} // namespace Quarlow
