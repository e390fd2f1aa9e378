/*
 * Opens a side-view scene for walking from a routine, and separately reports triggers to Lua.
 */
#include "timeline/story/landscape_scene_behaviour.h"

#include "app/cameras/int_id.h"
#include "app/lua/lua_manager.h"
#include "base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "scene/walking/landscape_walking.h"
#include "scene/walking/start_walking.h"

namespace Quarlow::G7::Scene::LandscapeScene {

Description<LandscapeSceneBehaviour> LandscapeSceneBehaviour::Describe() {
    return Engine::Declare<LandscapeSceneBehaviour, Component>(
               "Quarlow.G7.Scene.LandscapeScene.LandscapeSceneBehaviour")
        .Field("builder", &LandscapeSceneBehaviour::builder);
}

// The walker is looked up after both waits, so it need not exist before then. The null stands for
// the blocking map: nothing is blocked.
Routine LandscapeSceneBehaviour::BuildNavMesh() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    StartWalking(*builder, nullptr, *Owner().GetComponent<LandscapeWalking>());
}

void LandscapeSceneBehaviour::OnTriggerBegin(Engine::Collider& other) {
    const Ref<IntID> id = other.Owner().GetComponent<IntID>();
    // A trigger without an id does not use up the frame's report. The frame is noted before the
    // call, so a trigger that Lua causes in the same frame is dropped.
    if (id && triggeredFrame_ != Time::FrameCount()) {
        triggeredFrame_ = Time::FrameCount();
        Lua::LuaManager::OnCollision(ToText(id->ID()));
    }
}

} // namespace Quarlow::G7::Scene::LandscapeScene
