#pragma once

#include "engine/scene/scene.h"
#include "lua/environment.h"
#include "support/log_recorder.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// Runs the engine for one test, on a scratch package and data folder and with a fixed seed. The test fails
/// for every error in the engine log that it has not taken from `engineLog`.
///
/// The engine starts once in a process, so run these through CTest, or one at a time.
class EngineTest : public testing::Test {
public:
    /// Seconds. Equal to the fixed step, so that frames and fixed steps keep pace.
    static constexpr double kFrameTime = 0.02;

    /// Runs that many frames of `kFrameTime` each.
    static void Step(int frames = 1);
    /// Runs frames until that much unscaled time has passed.
    static void StepFor(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `kPatience` of real time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition);

    /// Adds a scene from the text of a scene file.
    static Engine::Scene LoadScene(std::string_view json, const std::string& name = "test");

    /// The test's own environment, with every bound class.
    virtual Scripting::Environment& Lua();
    /// Runs Lua text there. An error, a failed `assert` included, is thrown and so fails the test.
    template <class Result = void>
    Result RunLua(std::string_view text) {
        return Lua().Run<Result>(text, "test");
    }

    /// Shuts the engine down before the test's end would.
    void StopEngine();

    ScratchFolder package;
    ScratchFolder data;
    LogRecorder engineLog;

protected:
    /// Starts the engine and loads the first scene. To start on files of your own, app.json included,
    /// write them to `package` or `data` in the fixture's constructor.
    void SetUp() override;
    void TearDown() override;

private:
    std::optional<Scripting::Environment> lua_;
    bool running_ = false;
};

} // namespace Testing
