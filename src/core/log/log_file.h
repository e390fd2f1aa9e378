#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace Quarlow::Logger {

/// The names, under `Config::ExternalPath`, of this run's log and of the previous run's.
struct LogFileNames {
    std::string_view current;
    std::string_view history;
};

inline constexpr LogFileNames kAppLog{"applog.txt", "applog_history.txt"};
inline constexpr LogFileNames kEngineLog{"engine.txt", "engine_history.txt"};

/// A log of this run, open for appending. Failures raise `IoError`.
class LogFile {
public:
    /// The first opening in a process makes the file that it finds the history; later ones go on with the
    /// file.
    explicit LogFile(const LogFileNames& names);

    /// Other readers see the bytes on return.
    void Append(std::string_view bytes);

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
};

} // namespace Quarlow::Logger
