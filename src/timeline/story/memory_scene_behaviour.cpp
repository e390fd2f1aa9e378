/*
 * Keeps one Lua function and its table per component, and calls them when a fitting trigger is
 * entered.
 */
#include "timeline/story/memory_scene_behaviour.h"

#include "app/cameras/int_id.h"
#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::MemoryScene {

Description<MemorySceneBehaviour> MemorySceneBehaviour::Describe() {
    return Engine::Declare<MemorySceneBehaviour, Component>("Quarlow.G7.MemoryScene.MemorySceneBehaviour");
}

void MemorySceneBehaviour::SetOnCollisionCallback(const SceneObject& object, LuaTable luaTable,
                                                  LuaFunction callback) {
    // A second call replaces both values. An empty function turns the reports off, since the
    // trigger handler tests it first.
    if (const auto behaviour = object.GetComponent<MemorySceneBehaviour>()) {
        behaviour->luaTable_ = std::move(luaTable);
        behaviour->onCollisionCallback_ = std::move(callback);
    }
}

void MemorySceneBehaviour::OnTriggerBegin(Engine::Collider& other) {
    const Ref<IntID> id = other.Owner().GetComponent<IntID>();
    if (onCollisionCallback_ && id && other.Owner().Tag() == "MemorySceneCollider") {
        // The point is the one on the other collider nearest to this object's position, while the
        // angles are those of the other object and not of this one.
        onCollisionCallback_(luaTable_, other.ClosestPoint(GetTransform().Position()),
                             other.GetTransform().EulerAngles(), id->ID());
    }
}

} // namespace Quarlow::G7::MemoryScene
