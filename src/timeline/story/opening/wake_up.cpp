/*
 * Waits beside a paused timeline until the player taps or time runs out, and calls a script
 * callback at intervals meanwhile. `StopTimeline` pauses the director, and `OnFrame` resumes it
 * and then destroys the component. The callback is static state shared by all instances, so it can
 * be set before one exists.
 */
#include "timeline/story/opening/wake_up.h"

#include "base/immortal.h"
#include "engine/animation/animator.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/toolkit/input/input.h"
#include "timeline/director/timeline_manager.h"

namespace Quarlow::G7::FirstScene {
namespace {

using TimeLine::TimelineManager;

constexpr float kSecondsAfterCall = 5;

struct Scripts {
    LuaFunction luaWakeUpCallBack;
};

} // namespace

Description<FirstSceneWakeUp> FirstSceneWakeUp::Describe() {
    return Engine::Declare<FirstSceneWakeUp, Component>("Quarlow.G7.FirstScene.FirstSceneWakeUp")
        .Field("callInterval", &FirstSceneWakeUp::callInterval)
        .Field("playableDirector", &FirstSceneWakeUp::playableDirector)
        .Field("animator", &FirstSceneWakeUp::animator);
}

void FirstSceneWakeUp::SetLuaWakeUpCallback(LuaFunction callback) {
    Immortal<Scripts>().luaWakeUpCallBack = std::move(callback);
}

void FirstSceneWakeUp::StopTimeline() {
    TimelineManager::PauseDirector(*playableDirector);
}

void FirstSceneWakeUp::OnFrame() {
    // `timer_` restarts with each call, but `totalTime_` doesn't. With an interval of 20, one call
    // comes at about 20 seconds and the wait ends past 25. With an interval of 2, there are calls
    // at about 2, 4 and 6 before it ends past 7.
    if (timer_ >= callInterval) {
        timer_ = 0;
        if (const LuaFunction& callback = Immortal<Scripts>().luaWakeUpCallBack) {
            callback();
        }
    }
    timer_ += Time::DeltaTime();
    totalTime_ += Time::DeltaTime();
    // The callback above can run script code that destroys this component, so it is checked before
    // the director is used.
    if (IsAlive() && (Engine::Input::PointerPressed() || totalTime_ > callInterval + kSecondsAfterCall)) {
        TimelineManager::ResumeDirector(*playableDirector);
        Engine::Destroy(this);
    }
}

} // namespace Quarlow::G7::FirstScene
