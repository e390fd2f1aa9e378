#include "runner/supervisor.h"

#include "base/async/shutdown.h"
#include "engine/scene/system/application.h"
#include "runner/options.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <span>
#include <sstream>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace Runner {
namespace {

using Clock = std::chrono::steady_clock;
using Engine::Application;

constexpr std::array kTerminations = {SIGINT, SIGTERM, SIGHUP};

/// What the pipe carries besides the numbers of signals, which are below these.
enum Note : unsigned char { kShutdownBegun = 254, kShutdownEnded = 255 };

/// The pipe through which the handler and the main thread wake the watcher. Both ends stay open for the
/// process's life, since a signal may still come as it exits.
std::array<int, 2> wakeUp = {-1, -1};
/// The status of the run, once its shutdown has begun; -1 until then.
std::atomic<int> shutdownStatus = -1;
std::atomic<bool> signalled = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void Send(unsigned char note) {
    // The pipe can hold far more notes than a run sends, and the watcher needs only one of each kind.
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &note, 1);
}

void OnSignal(int signal) {
    const int savedErrno = errno;
    if (!signalled.exchange(true)) {
        Application::Quit(kSignalled + signal);
    }
    Send(static_cast<unsigned char>(signal));
    errno = savedErrno;
}

void HandleSignals() {
    if (wakeUp[0] < 0 && pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "thornwake: cannot make a pipe");
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    for (const int signal : kTerminations) {
        sigaction(signal, &action, nullptr);
    }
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

} // namespace

Supervisor::Supervisor(std::chrono::milliseconds limit) : limit_(limit) {
    HandleSignals();
    thread_ = std::jthread([this] { Watch(); });
}

Supervisor::~Supervisor() {
    Send(kShutdownEnded);
}

void Supervisor::BeginShutdown(int status) {
    shutdownStatus = status;
    Send(kShutdownBegun);
}

void Supervisor::Watch() {
    std::optional<Clock::time_point> deadline;
    for (;;) {
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) {
                const std::string stages = Base::ShutdownStages();
                std::ostringstream why;
                why << "the shutdown did not end within " << limit_.count() / 1000.0
                    << " s; it was waiting for "
                    << (shutdownStatus < 0 ? "the frame to end"
                        : stages.empty()   ? "its last steps"
                                           : stages);
                EndNow(why.str());
            }
            timeout = static_cast<int>(left.count());
        }
        pollfd ready{.fd = wakeUp[0], .events = POLLIN};
        if (poll(&ready, 1, timeout) <= 0) {
            continue;
        }
        std::array<unsigned char, 64> notes{};
        const ssize_t count = read(wakeUp[0], notes.data(), notes.size());
        for (const unsigned char note : std::span(notes).first(count > 0 ? count : 0)) {
            if (note == kShutdownEnded) {
                return;
            }
            if (note != kShutdownBegun && (deadline || shutdownStatus >= 0)) {
                EndNow("a signal came while the run was ending");
            }
            deadline = deadline.value_or(Clock::now() + limit_);
        }
    }
}

} // namespace Runner
