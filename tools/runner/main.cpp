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
#include <iostream>

namespace Runner {
namespace {

using Engine::Application;

std::atomic<bool> interrupted = false;

/// The first signal asks for the ordinary shutdown; the same one again ends a process that is stuck.
void HandleSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = true; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A peer that has gone is an error for the writer to handle.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The exit status, once the run is over.
std::optional<int> Outcome(const std::optional<Driver>& driver, bool outOfFrames) {
    if (driver && driver->GetState() == Driver::State::Failed) {
        return kFailed;
    }
    if (const std::optional<int> status = Application::QuitStatus()) {
        return status;
    }
    if (interrupted || (driver ? driver->GetState() == Driver::State::Finished : outOfFrames)) {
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
