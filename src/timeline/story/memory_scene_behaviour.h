#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "lua/values.h"

namespace Quarlow::G7::MemoryScene {

/// Tells the scripts when its object runs into one that has the tag "MemorySceneCollider" and an `IntID`.
class MemorySceneBehaviour final : public Component, public Engine::TriggerListener {
public:
    static Description<MemorySceneBehaviour> Describe();

    /// The callback gets the table, the other collider's nearest point, its object's Euler angles and its id.
    /// Does nothing for an object without this component.
    static void SetOnCollisionCallback(const SceneObject& object, LuaTable luaTable, LuaFunction callback);

private:
    void OnTriggerBegin(Engine::Collider& other) override;

    LuaTable luaTable_;
    LuaFunction onCollisionCallback_;
};

} // namespace Quarlow::G7::MemoryScene
