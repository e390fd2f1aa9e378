#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Android {

/// The client of the crash-reporting service. It has no service to talk to, so it keeps what it would send.
/// Any thread.
class CrashReporter {
public:
    /// From low to high.
    enum class Severity { Log, Debug, Info, Warning, Assert, Error, Exception };

    struct Options {
        std::string appId;
        bool debugMode = true;
        /// What reports are filed under; empty leaves the choice to the service.
        std::string channel;
        std::string version;
        std::string user;
        /// Messages of the engine log are reported from this severity up.
        Severity threshold = Severity::Exception;
    };

    struct Report {
        Severity severity;
        std::string message;
        std::string stackTrace;
    };

    static constexpr std::size_t kKeptReports = 100;

    /// Starts listening to the engine log. A later call only changes the options.
    static void Start(Options options);
    /// From now on an exception that ends the process first goes to the engine log.
    static void HandleUncaughtExceptions();

    static Options CurrentOptions();
    /// The latest reports, oldest first.
    static std::vector<Report> Reports();
};

} // namespace Android
