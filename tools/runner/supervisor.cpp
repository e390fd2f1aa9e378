#include "runner/supervisor.h"

#include "base/async/shutdown.h"
#include "engine/scene/system/application.h"
#include "runner/options.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace Runner {
namespace {

using Clock = std::chrono::steady_clock;
using Engine::Application;

constexpr std::array kTerminations = {SIGINT, SIGTERM, SIGHUP};

/// A signal that comes again this soon from the same sender is the same request: `timeout`, for one, sends
/// it to the process and then to its group.
constexpr std::chrono::milliseconds kEcho{20};

/// What wakes the watcher. A pipe passes each whole, since it is far below `PIPE_BUF`.
struct Note {
    enum Kind : std::int32_t { kShutdownBegun = -1, kShutdownEnded = -2 };

    std::int32_t kind = 0; ///< A `Kind`, or the number of a signal.
    std::int32_t sender = 0;
    std::int64_t nanoseconds = 0; ///< When a signal came, on the steady clock.
};

/// Both ends stay open for the process's life, since a signal may still come as it exits.
std::array<int, 2> wakeUp = {-1, -1};
/// The status of the run, once its shutdown has begun; -1 until then.
std::atomic<int> shutdownStatus = -1;
std::atomic<bool> signalled = false;
std::atomic<bool> framesBegun = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void Send(const Note& note) {
    // The pipe can hold far more notes than a run sends.
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &note, sizeof note);
}

void OnSignal(int signal, siginfo_t* info, void*) {
    const int savedErrno = errno;
    if (!signalled.exchange(true)) {
        Application::Quit(kSignalled + signal);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now); // The steady clock's, and safe in a handler.
    Send({signal, info->si_pid, std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec});
    errno = savedErrno;
}

void HandleSignals() {
    if (wakeUp[0] < 0 && pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "thornwake: cannot make a pipe");
    }
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    sigfillset(&action.sa_mask);
    sigset_t terminations;
    sigemptyset(&terminations);
    for (const int signal : kTerminations) {
        // A signal that the parent ignores, as `nohup` does SIGHUP or a shell SIGINT for a job that it runs
        // in the background, stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
            continue;
        }
        sigaction(signal, &action, nullptr);
        sigaddset(&terminations, signal);
    }
    // The mask outlives an exec, so that a parent that blocked them would keep them from ever coming.
    pthread_sigmask(SIG_UNBLOCK, &terminations, nullptr);
    // A peer that has gone is an error for the writer to handle.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The status that the run has: that of the shutdown once it has begun, else that of the first `Quit`, which
/// a signal has made.
int CurrentStatus() {
    const int status = shutdownStatus;
    return status >= 0 ? status : ExitStatusOf(Application::QuitStatus().value_or(kFailed));
}

[[noreturn]] void EndNow(const std::string& why) {
    std::cerr << "thornwake: " + why + '\n';
    // The other threads still run, so the static objects that they may use must not be destroyed. The call
    // goes straight to the system, as a kill would, since a sanitizer's exit would report those threads
    // and change the status.
    syscall(SYS_exit_group, CurrentStatus());
    std::abort(); // Never reached.
}

bool IsEcho(const Note& signal, const Note& first) {
    return signal.kind == first.kind && signal.sender == first.sender &&
           std::chrono::nanoseconds(signal.nanoseconds - first.nanoseconds) < kEcho;
}

} // namespace

Supervisor::Supervisor(std::chrono::milliseconds limit) : limit_(limit) {
    HandleSignals();
    thread_ = std::jthread([this] { Watch(); });
}

Supervisor::~Supervisor() {
    Send({Note::kShutdownEnded});
}

void Supervisor::BeginFrames() {
    framesBegun = true;
}

void Supervisor::BeginShutdown(int status) {
    shutdownStatus = status;
    Send({Note::kShutdownBegun});
}

void Supervisor::Watch() {
    std::optional<Clock::time_point> deadline;
    std::optional<Note> firstSignal;
    for (;;) {
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) {
                const std::string stages = Base::ShutdownStages();
                std::ostringstream why;
                why << "the shutdown did not end within " << limit_.count() / 1000.0
                    << " s; it was waiting for "
                    << (shutdownStatus >= 0 ? (stages.empty() ? "its last steps" : stages)
                        : framesBegun       ? "the frame to end"
                                            : "the start to end");
                EndNow(why.str());
            }
            timeout = static_cast<int>(left.count());
        }
        pollfd ready{.fd = wakeUp[0], .events = POLLIN};
        Note note;
        if (poll(&ready, 1, timeout) <= 0 || read(wakeUp[0], &note, sizeof note) != sizeof note) {
            continue;
        }
        if (note.kind == Note::kShutdownEnded) {
            return;
        }
        if (note.kind != Note::kShutdownBegun) {
            if (firstSignal && IsEcho(note, *firstSignal)) {
                continue;
            }
            // The notes keep the order in which they were sent, which the status may not show yet.
            if (deadline) {
                EndNow("a signal came while the run was ending");
            }
            firstSignal = note;
        }
        deadline = deadline.value_or(Clock::now() + limit_);
    }
}

} // namespace Runner
