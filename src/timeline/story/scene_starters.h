#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/content/text_asset.h"

// These bake a story scene's navigation mesh once the scene has settled, give the actor its agent, and tell
// the scripts.

namespace Quarlow {

namespace G7::Scene::LandscapeScene {

/// On the actor of a side-view scene; bakes at the end of its second frame. It also reports the first trigger
/// with an `IntID` that the actor enters in each frame.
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

} // namespace G7::Scene::LandscapeScene

/// Beside the `CustomNavMeshBuilder` of a top-down scene; bakes in its third frame.
class FirstSceneTopDown final : public Component {
public:
    static Description<FirstSceneTopDown> Describe();

private:
    void OnFrame() override;

    Ref<SceneObject> actor_;
    /// Without one nothing is blocked.
    AssetRef<Engine::TextAsset> blockingMap_;
    int framesToWait_ = 3;
};

} // namespace Quarlow
