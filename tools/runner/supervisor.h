#pragma once

#include <chrono>
#include <thread>

namespace Runner {

/// Plays the phone's system at the end of a run: it asks the application to stop, and ends one that does not.
///
/// From its construction, the first SIGINT, SIGTERM or SIGHUP asks for the ordinary shutdown, as
/// `Application::Quit` with 128 plus the signal's number, which an earlier `Quit` overrules; one that the
/// parent process left blocked and pending comes then, and one that it ignores stays ignored. Any later one,
/// or one that comes once the shutdown has begun, ends the process at once. From the first signal or the
/// shutdown's beginning, whichever comes first, the shutdown has `limit` to end; past that, the process ends
/// with a line that says what the shutdown was still waiting for. Either way it ends with the status that the
/// run had.
///
/// One for the process, on the main thread.
class Supervisor {
public:
    explicit Supervisor(std::chrono::milliseconds limit);
    /// The shutdown has ended.
    ~Supervisor();
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;

    /// The start is over, and the frames begin.
    void BeginFrames();
    /// The run is over with this status, and only its shutdown is left.
    void BeginShutdown(int status);

private:
    void Watch();

    std::chrono::milliseconds limit_;
    std::jthread thread_;
};

} // namespace Runner
