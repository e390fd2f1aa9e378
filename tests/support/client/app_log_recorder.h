#pragma once

#include "support/error_ledger.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Records what goes through `Quarlow::Log`, from every thread, until `Log::CloseAll`. An entry reads
/// "[Info] Tag: message", "[Warn] ..." or "[Erro] ...". An error that is not taken fails the test.
class AppLogRecorder : public ErrorLedger {
public:
    AppLogRecorder();
    ~AppLogRecorder();

    /// Every entry so far, errors taken or not, that contains `part`.
    std::vector<std::string> Lines(std::string_view part = "") const;
    bool Has(std::string_view part) const { return !Lines(part).empty(); }

private:
    class Sink;

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace Testing
