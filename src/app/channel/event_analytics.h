#pragma once

#include <string_view>

namespace Quarlow {

/// Tells the channel's analytics service how far the player got between the application's start and the
/// game's login. Main thread only.
class EventAnalytics {
public:
    /// Whether steps are reported. A channel or a script may turn it off.
    static inline bool enable = true;

    /// Sends the service's address and the application's id: a test pack's, or else the package's settings
    /// "analytics.serverUrl" and "analytics.appId". Only the first call counts.
    static void Init();
    static bool IsInit() { return init_; }

    /// Sends the step, whatever `enable` says.
    static void UploadEvent_TA(std::string_view step);
    /// Sends the step while `enable` is on.
    static void ReportStep(std::string_view step);

private:
    static inline bool init_ = false;
};

} // namespace Quarlow
