/*
 * Starts the Android crash reporter with the app id from the settings and a threshold of Error,
 * then turns on its handling of uncaught exceptions.
 */
#include "core/log/crash_report_manager.h"

#include "android/crash/crash_reporter.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"

namespace Quarlow {

void CrashReportManager::Init() {
    using Android::CrashReporter;
    CrashReporter::Start({.appId = Engine::Application::Settings().Text("crashReport.appId"),
                          .debugMode = false,
                          .threshold = CrashReporter::Severity::Error});
    CrashReporter::HandleUncaughtExceptions();
}

} // namespace Quarlow
