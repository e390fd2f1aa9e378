/*
 * Answers requests through PlatformManager itself, so that initialisation, login and logout
 * complete without an SDK.
 */
#include "app/channel/agents/none_agent.h"

#include "app/channel/platform_manager.h"

namespace Quarlow {

void NoneAgent::Init() {
    PlatformManager::OnInitCallBack();
}

void NoneAgent::Login(const std::string& json) {
    // The request's own JSON serves as the login result.
    PlatformManager::OnLoginCallBack(json);
}

void NoneAgent::Logout(const std::string&) {
    PlatformManager::OnLogoutCallBack("");
}

void NoneAgent::Invoke_v2(const std::string& name, const std::string& json, SDKCallBack::Callback callback) {
    // The callback is queued with an empty JSON object as its result, not run inside this call.
    PlatformManager::RunOnScriptThread({std::move(callback), name, json, "{}"});
}

} // namespace Quarlow
