/*
 * Starts the engine for a test, runs its frames on demand and shuts it down again. Time moves only
 * through Step, on which StepFor and StepUntil are built.
 */
#include "support/engine_test.h"

#include "engine/engine.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/frame_loop.h"
#include "support/patience.h"

#include <cmath>
#include <utility>

namespace Testing {

void EngineTest::SetUp() {
    static bool started = false;
    // A failed assertion leaves SetUp before `running_` is set, so TearDown then shuts nothing
    // down.
    ASSERT_FALSE(std::exchange(started, true))
        << "The engine starts once in a process: use ctest, or pick one test with --gtest_filter.";
    if (!package.Exists("app.json")) {
        package.Write("app.json", R"({"identifier": "com.example.test", "version": "1.0.0"})");
    }
    Engine::RegisterEngine();
    Engine::Start({.packagePath = package.Path(), .dataPath = data.Path(), .seed = 1});
    running_ = true;
    Engine::LoadFirstScene();
}

void EngineTest::TearDown() {
    StopEngine();
    lua_.reset();
}

void EngineTest::StopEngine() {
    // Clears the flag as it reads it, so TearDown does nothing more after a test's own call.
    if (std::exchange(running_, false)) {
        Engine::Shutdown();
    }
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::FrameLoop::RunFrame(kFrameTime);
    }
}

void EngineTest::StepFor(double seconds) {
    constexpr double kRoundingError = 1e-4; // In frames.
    // Rounds up to whole frames: 0.05 seconds make 3. The small allowance keeps a quotient just
    // above a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(seconds / kFrameTime - kRoundingError)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    // Checked before the first frame, so a condition that already holds runs none.
    return condition() || WaitUntil([&condition] {
               Step();
               return condition();
           });
}

Engine::Scene EngineTest::LoadScene(std::string_view json, const std::string& name) {
    return Engine::ReadScene(name, json);
}

Scripting::Environment& EngineTest::Lua() {
    // Made on first use, then kept until TearDown.
    return lua_ ? *lua_ : lua_.emplace();
}

} // namespace Testing
