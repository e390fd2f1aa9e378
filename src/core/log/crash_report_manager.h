#pragma once

namespace Quarlow {

/// Starts the crash reporter. Without the setting the application's id is empty; a setting that is not a text
/// raises `FormatError` to the caller, and nothing else fails.
class CrashReportManager {
public:
    /// Has the engine log's errors and uncaught exceptions reported, under the setting "crashReport.appId".
    static void Init();
};

} // namespace Quarlow
