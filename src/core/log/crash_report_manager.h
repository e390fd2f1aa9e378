#pragma once

namespace Quarlow {

class CrashReportManager {
public:
    /// Has the engine log's errors and uncaught exceptions reported, under the setting "crashReport.appId".
    static void Init();
};

} // namespace Quarlow
