#pragma once

#include "base/enum_names.h"
#include "servers/http/http_server.h"

#include <atomic>
#include <mutex>

namespace Servers {

/// What can go wrong with one answer.
enum class Fault {
    ErrorStatus, ///< 503.
    Cut,         ///< The connection closes after as many bytes as half the file has.
    Stall,       ///< The answer pauses there instead, until `Release`.
    IgnoreRange, ///< The whole file comes, whichever part was asked for.
    Corrupt,     ///< The first byte and the last are wrong, which also makes metadata malformed.
};

constexpr auto EnumNames(Fault) {
    using enum Fault;
    return Base::Enumerators<ErrorStatus, Cut, Stall, IgnoreRange, Corrupt>();
}

/// The file inside the folder that a request for `path`, such as "/main/version.meta", asks for: none for a
/// path that does not begin with "/" or that leaves the folder, which no answer can serve.
std::optional<std::string> RequestedFile(std::string_view path);

/// Serves a folder of update metadata and patches on 127.0.0.1. In a ".meta" file, "{origin}" stands for the
/// server's own address, which is not known before it runs. Any thread may call it.
class UpdateServer {
public:
    explicit UpdateServer(std::filesystem::path folder, int port = 0);

    /// Spoils one answer for the path, such as "/main/version.meta". Several faults take their turns in
    /// order. Raises `ArgumentError` for a path that `RequestedFile` refuses, whose fault would never come.
    void Misbehave(std::string path, Fault fault);
    /// From now on each file that is not metadata takes this long, as over a slow link.
    void SlowDown(std::chrono::milliseconds duration) { duration_ = duration; }

    std::string Url(std::string_view path = "") const { return http_.Url(path); }
    std::vector<ReceivedRequest> Requests() const { return http_.Requests(); }
    /// Lets stalled answers, present and future, go on.
    void Release() { http_.Release(); }

private:
    Reply Answer(const std::string& path);
    std::optional<Fault> TakeFault(const std::string& path);

    const std::filesystem::path folder_;
    std::atomic<std::chrono::milliseconds> duration_;
    std::mutex mutex_;
    std::multimap<std::string, Fault> faults_;
    HttpServer http_; ///< Last: its threads use the above.
};

} // namespace Servers
