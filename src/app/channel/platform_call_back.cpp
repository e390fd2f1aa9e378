/*
 * Declares the messages that the engine can deliver to this component by name, each with one text,
 * and passes them on to the matching On... function of PlatformManager. The component keeps no
 * state of its own: the script callbacks live in the manager.
 */
#include "app/channel/platform_call_back.h"

#include "app/channel/named_component.h"
#include "app/channel/platform_manager.h"
#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow {
namespace {

constexpr std::string_view kLogTag = "PlatformCallBack";

} // namespace

Description<PlatformCallBack> PlatformCallBack::Describe() {
    // The strings are the names that senders use and are independent of the C++ names, so renaming
    // a method must leave them alone. Note the small "b" in "LoginFailCallback".
    return Engine::Declare<PlatformCallBack, Component>("Quarlow.PlatformCallBack")
        .Message("InitCallBack", &PlatformCallBack::InitCallBack)
        .Message("LoginCallBack", &PlatformCallBack::LoginCallBack)
        .Message("LoginFailCallback", &PlatformCallBack::LoginFailCallback)
        .Message("LogoutCallBack", &PlatformCallBack::LogoutCallBack)
        .Message("QuitCallBack", &PlatformCallBack::QuitCallBack);
}

void PlatformCallBack::Init() {
    // A second call finds the active object again and does not add another receiver.
    FindOrCreateNamed<PlatformCallBack>(kCallbackName).Owner().KeepAcrossScenes();
}

void PlatformCallBack::InitCallBack(const std::string& json) {
    Engine::EngineLog::Log("PlatformCallBack init " + json);
    // The match is exact: any other text, "true" included, is logged and goes no further.
    if (json == "True") {
        PlatformManager::OnInitCallBack();
    }
}

void PlatformCallBack::LoginCallBack(const std::string& json) {
    Log::LogInfo(kLogTag, "LoginCallBack " + json);
    PlatformManager::OnLoginCallBack(json);
}

void PlatformCallBack::LoginFailCallback(const std::string& json) {
    Log::LogInfo(kLogTag, "LoginFailCallBack " + json);
    PlatformManager::OnLoginFailCallBack(json);
}

void PlatformCallBack::LogoutCallBack(const std::string& json) {
    PlatformManager::OnLogoutCallBack(json);
}

void PlatformCallBack::QuitCallBack(const std::string& json) {
    PlatformManager::OnQuitCallBack(json);
}

} // namespace Quarlow
