/*
 * Wraps the address settings and the login steps in JSON and sends both through
 * PlatformManager::Analytics to the channel's agent. The agent must have been chosen before, since
 * without one that call raises NullReference.
 */
#include "app/channel/event_analytics.h"

#include "app/channel/platform_manager.h"
#include "app/channel/tester/package_type_manager.h"
#include "base/json.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"

namespace Quarlow {

void EventAnalytics::Init() {
    if (init_) {
        return;
    }
    const Engine::PackageSettings& settings = Engine::Application::Settings();
    const bool testPack = PackageTypeManager::IsTestPack();
    const Json parameters = {
        {"appID", testPack ? PackageTypeManager::GetTestPackTAAppId() : settings.Text("analytics.appId")},
        {"severUrl",
         testPack ? PackageTypeManager::GetTestPackTAUrl() : settings.Text("analytics.serverUrl")},
        {"mode", "NORMAL"},
        {"log", "false"},
    };
    PlatformManager::Analytics(AnalyticsCall::Init_TA, DumpJson(parameters));
    // Set after the sending, because PlatformManager::Analytics drops Init_TA once IsInit() is
    // true. If the call raises, the flag stays false and Init can be tried again.
    init_ = true;
}

void EventAnalytics::UploadEvent_TA(std::string_view step) {
    const Json event = {{"eventName", "StartToLogin"}, {"id", step}};
    PlatformManager::Analytics(AnalyticsCall::UploadEvent_TA, DumpJson(event));
}

void EventAnalytics::ReportStep(std::string_view step) {
    if (enable) {
        UploadEvent_TA(step);
    }
}

} // namespace Quarlow
