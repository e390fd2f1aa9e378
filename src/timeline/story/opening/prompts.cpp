/*
 * Turns pointer presses into notifications that skip or end the opening scene. For the skip,
 * `OnLateFrame` passes a held press to `Hold`, which counts it in two timers, and `FillBar` draws
 * the second timer as the width of the bar. A release sets both timers back, so short presses
 * don't add up. The tap needs no state: it posts and removes its object.
 */
#include "timeline/story/opening/prompts.h"

#include "app/lua/lua_manager.h"
#include "base/format.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/time.h"
#include "engine/toolkit/input/input.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Quarlow::G7::FirstScene {
namespace {

using Engine::EngineLog;
using Engine::Input;
using Lua::LuaManager;

constexpr float kSecondsBeforeBar = 1;
constexpr float kSecondsToFill = 4;

} // namespace

Description<FirstScenePressToSkip> FirstScenePressToSkip::Describe() {
    return Engine::Declare<FirstScenePressToSkip, Component>("Quarlow.G7.FirstScene.FirstScenePressToSkip")
        .Field("ProgressBar", &FirstScenePressToSkip::progressBar_)
        .Field("SkipArea", &FirstScenePressToSkip::skipArea_);
}

void FirstScenePressToSkip::OnLateFrame() {
    if (finished_) {
        return;
    }
    // A hold has to begin with a press seen here. A pointer that was already down leaves
    // `pressing_` false and isn't counted.
    if (Input::PointerPressed() || (pressing_ && !Input::PointerReleased())) {
        Hold();
    }
    if (Input::PointerReleased()) {
        longPressTime_ = 0;
        skipTime_ = 0;
        pressing_ = false;
    }
    // Comes after the reset above, so a release hides the bar in the same frame.
    progressBar_->SetActive(skipTime_ > 0);
    if (skipTime_ >= kSecondsToFill) {
        // From the next frame on this returns at once, so the skip is posted a single time.
        finished_ = true;
        LuaManager::RequireLuaEnv().Run(
            "LuaNotificationCenter.PostNotification(Common.n_FirstSceneSkipped, nil, nil)");
    }
}

void FirstScenePressToSkip::Hold() {
    pressing_ = true;
    longPressTime_ += Time::DeltaTime();
    EngineLog::Log(Format("press {0}", longPressTime_));
    // After 3 seconds of pressing, `skipTime_` is about 2, and the bar is half full.
    if (longPressTime_ > kSecondsBeforeBar) {
        skipTime_ += Time::DeltaTime();
    }
    if (skipTime_ > 0) {
        EngineLog::Log(Format("skip {0}", skipTime_));
        skipArea_->SetActive(true);
        FillBar();
    }
}

void FirstScenePressToSkip::FillBar() {
    Engine::RectTransform& bar = *Engine::RectTransform::Of(*progressBar_);
    // Later fills must scale the saved width. Scaling the current one would shrink an already
    // shortened bar again.
    if (!fullSize_) {
        fullSize_ = bar.Rect().Size();
    }
    bar.SetOffsetMax({fullSize_->x * Clamp01(skipTime_ / kSecondsToFill), fullSize_->y});
}

Description<FirstSceneTapToStart> FirstSceneTapToStart::Describe() {
    return Engine::Declare<FirstSceneTapToStart, Component>("Quarlow.G7.FirstScene.FirstSceneTapToStart");
}

void FirstSceneTapToStart::OnFrame() {
    if (Input::PointerPressed()) {
        LuaManager::RequireLuaEnv().Run(
            "LuaNotificationCenter.PostNotification(Common.n_FirstSceneEnd, nil, nil)");
        Engine::Destroy(OwnerRef());
    }
}

} // namespace Quarlow::G7::FirstScene
