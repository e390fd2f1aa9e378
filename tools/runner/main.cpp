#include "app/root/client.h"
#include "app/root/start_stage.h"
#include "base/errors.h"
#include "base/scope_exit.h"
#include "content/fs/shipped_packages.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_file.h"
#include "runner/driver.h"
#include "runner/frame_clock.h"
#include "runner/options.h"
#include "runner/supervisor.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace Runner {
namespace {

using Engine::Application;

/// The system keeps only the low 8 bits of a status, so that 256 would pass for success.
int ReportQuitStatus(std::int64_t quitStatus) {
    if (ExitStatusOf(quitStatus) != quitStatus) {
        std::cerr << "thornwake: the application quit with status " + std::to_string(quitStatus) +
                         ", outside 0 to 255\n";
    }
    return ExitStatusOf(quitStatus);
}

/// Prints why the start failed, if it has, and tells whether it has.
bool ReportStartFailure() {
    const std::optional<std::string>& failure = Quarlow::StartFailure();
    if (failure) {
        std::cerr << "thornwake: " + *failure + '\n';
    }
    return failure.has_value();
}

/// The exit status, once the run is over.
std::optional<int> Outcome(const std::optional<Driver>& driver, bool outOfFrames) {
    if (ReportStartFailure()) {
        return kFailed;
    }
    if (driver && driver->GetState() == Driver::State::Failed) {
        return kFailed;
    }
    // A signal quits too, so that whichever came first holds.
    if (const std::optional<std::int64_t> status = Application::QuitStatus()) {
        return ReportQuitStatus(*status);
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
    Supervisor supervisor(options.shutdownLimit);
    Quarlow::RegisterClient();
    // The files that the start reads whole are checked before it, so that a broken one ends the run at once
    // rather than at some later step, whose failure could only be retried: the driver, app.json as the engine
    // opens the package, the shipped version records, and the first scene as it loads.
    const std::optional<std::string> driverSource =
        options.driverPath ? std::optional(Engine::ReadPackageFile(*options.driverPath)) : std::nullopt;
    Engine::Start(options.engine);
    int status = kCannotStart; // Until the frames begin.
    const Base::ScopeExit shutdown([&] {
        supervisor.BeginShutdown(status);
        Engine::Shutdown();
    });
    Quarlow::FileSystem::CheckShippedPackages();

    std::optional<Driver> driver;
    if (options.driverPath) {
        driver.emplace(*options.driverPath, *driverSource);
        Engine::FrameLoop::AddStep(Engine::FramePhase::DeviceEvents, [&driver] { driver->Resume(); });
    }
    // A signal may have come while the engine started: nothing more starts then.
    if (!Application::QuitStatus()) {
        Engine::LoadFirstScene();
    }
    if (ReportStartFailure()) {
        return status;
    }

    supervisor.BeginFrames();
    FrameClock clock(options.step);
    for (std::int64_t frames = 0;; ++frames) {
        if (const std::optional<int> outcome = Outcome(driver, frames == options.frameLimit)) {
            status = *outcome;
            return status;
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
