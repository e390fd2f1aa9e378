/*
 * Connects the game's channel calls to the publisher's SDK and carries the SDK's answers back to
 * the scripts. Requests go to SunvaleSDK; answers arrive as signals of SunvaleSDKEvent, whose
 * handlers log them, keep the initialisation and login results, and pass them on as JSON through
 * ReportToScripts. Init must run first, since it connects those signals. The kept results serve
 * scripts that ask later through GetData or set their callback late.
 */
#include "app/channel/agents/sunv_agent.h"

#include "app/channel/event_analytics.h"
#include "app/channel/json_record.h"
#include "app/channel/sdk/sunvale_sdk_event.h"
#include "core/log/log.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow {
namespace {

constexpr std::string_view kLogTag = "[OQENSDK]";

// An absent result becomes the JSON word null, so scripts receive parseable text in either case.
template <class Record>
std::string JsonText(const std::optional<Record>& record) {
    return record ? record->ToJson() : "null";
}

// The key "userId" fills roleUid and "createTime" fills roleCreateTime; the other keys match their
// fields.
SunvaleSDK::Player ReadUserHelp(const JsonRecord& help) {
    return {
        .serverId = help.Text("serverId"),
        .roleUid = help.Text("userId"),
        .roleName = help.Text("roleName"),
        .roleCreateTime = help.Text("createTime"),
        .purchase = help.Integer("purchase"),
        .tags = help.Texts("tags"),
    };
}

/// Neither the token nor the migration code may appear here.
void LogLogin(const LoginRet& login) {
    Log::LogInfoFormat(kLogTag,
                       "Login ret: code {0}, message {1}, uid {2}, name {3}, platform {4}, sunvale {5}, "
                       "google {6}, twitter {7}, facebook {8}, apple {9}",
                       login.code, login.message, login.uid, login.name, login.platform, login.sunvaleName,
                       login.googleEmail, login.twitterName, login.facebookName, login.appleId);
}

} // namespace

void SunvAgent::Init() {
    EventAnalytics::enable = false;
    // The platform is told at once and does not wait for the SDK's own result, which reaches the
    // scripts separately through OnIniteResponse.
    PlatformManager::OnInitCallBack();
    // The handlers must be connected before the SDK starts, or an early answer would be lost.
    // Running this twice on one agent would connect them twice and report each answer twice.
    BindCallbackEvent();
    SunvaleSDK::Init();
}

void SunvAgent::Activate() {
    Engine::EngineLog::Log("[SUNV] nothong to active");
}

void SunvAgent::Login(const std::string&) {
    SunvaleSDK::Login();
}

void SunvAgent::AccountCenter() {
    SunvaleSDK::ShowAccountCenter();
}

void SunvAgent::ShowCustomerService(const std::string& info) {
    Engine::EngineLog::Log("[OQENSDK] custom service: " + info);
    const JsonRecord help = JsonRecord::Parse(info);
    // Player and status are both read before the SDK is called, so a text that cannot be read
    // stops the call before any help page opens.
    const SunvaleSDK::Player player = ReadUserHelp(help);
    const std::string status = help.Text("status");
    if (status == "logined") {
        SunvaleSDK::ShowAiHelpFAQs(player);
    } else if (status == "nologin") {
        SunvaleSDK::ShowAiHelpFAQs();
    } else {
        Engine::EngineLog::Warning("wrong type: " + status);
    }
}

void SunvAgent::Report(const std::string& json) {
    const JsonRecord event = JsonRecord::Parse(json);
    SunvaleSDK::EventParameters parameters;
    // The value of "data" is itself JSON text inside the outer JSON, hence the second parse. With
    // evt "level_up" and data {"level":"5"}, the event level_up is sent with the parameter level =
    // 5. An empty data sends the event without parameters.
    if (const std::string data = event.Text("data"); !data.empty()) {
        const JsonRecord values = JsonRecord::Parse(data);
        for (const std::string& key : values.Keys()) {
            parameters.emplace_back(key, values.Text(key));
        }
    }
    SunvaleSDK::UserEventUpload(event.Text("evt"), parameters);
}

// This channel has no generic entry point: both calls only log a warning and do nothing else. The warnings
// are the texts that the game's scripts and log readers know, word for word, so they stand as they are.
void SunvAgent::Invoke(const std::string&, const std::string&) {
    Engine::EngineLog::Warning("TODO: Invoke");
}

void SunvAgent::Invoke_v2(const std::string&, const std::string&, SDKCallBack::Callback) {
    Engine::EngineLog::Warning("TODO: Invoke_v2");
}

std::optional<std::string> SunvAgent::GetData(const std::string& name, const std::string&) {
    if (name == "init") {
        return JsonText(initRet_);
    }
    // An unknown name gives an empty text, which differs from the "null" of a result that has not
    // come yet.
    return name == "login" ? JsonText(loginRet_) : "";
}

void SunvAgent::SetSdkCallback(PlatformManager::CommonDelegate callback) {
    sdkCallback_ = std::move(callback);
    // An initialisation result that came before this callback was set found nobody to report to,
    // so it is repeated here. If none has come, the scripts get "null" now and the real result
    // later.
    ReportToScripts(CBType::Init, JsonText(initRet_));
}

void SunvAgent::ShowAgreement(Agreement agreement) {
    Engine::EngineLog::Log(Format("show argeement: {0}", agreement));
    SunvaleSDK::ShowAgreement(agreement);
}

void SunvAgent::OpenUserCenter() {
    SunvaleSDK::ShowUserCenter();
}

std::optional<std::string> SunvAgent::GetDeviceID() {
    return SunvaleSDK::GetDeviceID();
}

void SunvAgent::OpenRatePanel() {
    SunvaleSDK::RequestStoreReview();
}

bool SunvAgent::CanAppleSignIn() {
    return SunvaleSDK::AppleSignInAvailable();
}

void SunvAgent::ShareImage(const std::string& text, Ref<Engine::Texture> image) {
    SunvaleSDK::SystemShare(text, image);
}

// The handlers hold a pointer to this agent. The scoped connections cut them off when the agent is
// destroyed, and as the last member they go before the callback and the kept results do.
void SunvAgent::BindCallbackEvent() {
    SunvaleSDKEvent& events = SunvaleSDKEvent::Instance();
    connections_.emplace_back(events.initEvent.Connect(std::bind_front(&SunvAgent::OnIniteResponse, this)));
    connections_.emplace_back(events.loginEvent.Connect(std::bind_front(&SunvAgent::OnLoginResponse, this)));
    connections_.emplace_back(
        events.logoutEvent.Connect([this](const auto& result) { OnLoginEnded("Logout ret: {0}", result); }));
    connections_.emplace_back(events.deleteAccountEvent.Connect(
        [this](const auto& result) { OnLoginEnded("DeleteAccountRet ret: {0}", result); }));
    connections_.emplace_back(events.clearSdkCacheEvent.Connect([this](const auto& result) {
        OnLoginEnded("ClearRet ret: {0}", result);
        // Scripts hear of the ended login first; the new initialisation then reports through
        // initEvent. This calls the SDK's Init and not the agent's, which would connect the
        // handlers again.
        SunvaleSDK::Init();
    }));
}

void SunvAgent::OnIniteResponse(const std::optional<InitRet>& result) {
    // Stored before the report, so a callback that asks GetData("init") already gets this result.
    initRet_ = result;
    const std::string json = JsonText(result);
    Log::LogInfoFormat(kLogTag, "Init ret {0}", json);
    ReportToScripts(CBType::Init, json);
}

void SunvAgent::OnLoginResponse(const std::optional<LoginRet>& result) {
    loginRet_ = result;
    // Logged field by field and not as JSON, unlike the other results, to keep to the rule of
    // LogLogin.
    if (result) {
        LogLogin(*result);
    }
    ReportToScripts(CBType::Login, JsonText(result));
}

void SunvAgent::OnLoginEnded(std::string_view logFormat, const std::optional<EmptyRet>& result) {
    const std::string json = JsonText(result);
    Log::LogInfoFormat(kLogTag, logFormat, json);
    // The three causes reach the scripts alike as CBType::Logout; only the log line tells them
    // apart.
    ReportToScripts(CBType::Logout, json);
}

void SunvAgent::ReportToScripts(CBType kind, const std::string& json) const {
    // Calls a copy, so that the callback may replace sdkCallback_ through SetSdkCallback without
    // destroying the function that is running. With no callback set, the report is dropped.
    if (const PlatformManager::CommonDelegate callback = sdkCallback_) {
        callback(kind, json);
    }
}

} // namespace Quarlow
