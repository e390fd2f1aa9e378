#include "app/lua/lua_manager.h"
#include "app/root/client.h"
#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/system/application.h"
#include "runner/driver.h"
#include "runner/frame_clock.h"
#include "runner/options.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <string>

namespace Runner {
namespace {

using Engine::Application;

/// The first signal that asked for the shutdown; 0 while none has.
std::atomic<int> interruption = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler sets it");

/// The first signal asks for the ordinary shutdown; the same one again ends a process that is stuck.
void HandleSignals() {
    struct sigaction action {};
    action.sa_handler = [](int signal) {
        int none = 0;
        interruption.compare_exchange_strong(none, signal);
    };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A peer that has gone is an error for the writer to handle.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The system keeps only the low 8 bits of a status, so that 256 would pass for success.
int ExitStatusOf(std::int64_t quitStatus) {
    if (quitStatus < 0 || quitStatus > 255) {
        std::cerr << "thornwake: the application quit with status " + std::to_string(quitStatus) +
                         ", outside 0 to 255\n";
        return kFailed;
    }
    return static_cast<int>(quitStatus);
}

/// The exit status, once the run is over.
std::optional<int> Outcome(const std::optional<Driver>& driver, bool outOfFrames) {
    if (const std::optional<std::string>& failure = Quarlow::Lua::LuaManager::StartFailure()) {
        std::cerr << "thornwake: the start module raised: " + *failure + '\n';
        return kFailed;
    }
    if (driver && driver->GetState() == Driver::State::Failed) {
        return kFailed;
    }
    if (const std::optional<std::int64_t> status = Application::QuitStatus()) {
        return ExitStatusOf(*status);
    }
    if (const int signal = interruption) {
        return kSignalled + signal;
    }
    if (driver ? driver->GetState() == Driver::State::Finished : outOfFrames) {
        return kSuccess;
    }
    if (outOfFrames) {
        std::cerr << "thornwake: the frame limit cut the driver short\n" + driver->Position() + '\n';
        return kFailed;
    }
    return std::nullopt;
}

int Run(const Options& options) {
    HandleSignals();
    Quarlow::RegisterClient();
    Engine::Start(options.engine);
    const Base::ScopeExit shutdown([] { Engine::Shutdown(); });

    std::optional<Driver> driver;
    if (options.driverPath) {
        driver.emplace(*options.driverPath);
        Engine::FrameLoop::AddStep(Engine::FramePhase::DeviceEvents, [&driver] { driver->Resume(); });
    }
    Engine::LoadFirstScene();

    FrameClock clock(options.step);
    for (std::int64_t frames = 0;; ++frames) {
        if (const std::optional<int> status = Outcome(driver, frames == options.frameLimit)) {
            return *status;
        }
        Engine::FrameLoop::RunFrame(clock.AwaitFrame());
    }
}

} // namespace
} // namespace Runner

int main(int argc, char** argv) {
    try {
        const auto parsed = Runner::ParseCommandLine(argc, argv);
        const int* status = std::get_if<int>(&parsed);
        return status ? *status : Runner::Run(std::get<Runner::Options>(parsed));
    } catch (...) {
        // A frame keeps its errors to itself, so this one comes from the start.
        std::cerr << "thornwake: " + Base::DescribeCurrentException() + '\n';
        return Runner::kCannotStart;
    }
}
