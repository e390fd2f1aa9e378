#pragma once

namespace Quarlow {

/// Starts the crash reporter. It cannot fail: without the setting the application's id is empty.
class CrashReportManager {
public:
    /// Has the engine log's errors and uncaught exceptions reported, under the setting "crashReport.appId".
    static void Init();
};

} // namespace Quarlow
