#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Scene::LandscapeScene {

/// On the actor of a side-view scene, which it opens for walking at the end of its second frame. It also
/// reports the first trigger with an `IntID` that the actor enters in each frame.
class LandscapeSceneBehaviour final : public Component, public Engine::TriggerListener {
public:
    static Description<LandscapeSceneBehaviour> Describe();

    /// Carries the `CustomNavMeshBuilder`.
    Ref<SceneObject> builder;

private:
    void OnStart() override { StartRoutine(BuildNavMesh()); }
    void OnTriggerBegin(Engine::Collider& other) override;

    Routine BuildNavMesh();

    std::int64_t triggeredFrame_ = -1;
};

} // namespace Quarlow::G7::Scene::LandscapeScene
