#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/content/text_asset.h"

namespace Quarlow::G7::Scene {

/// Starts a trap scene: at the end of its second frame it builds the mesh with the `CustomNavMeshBuilder`
/// beside it, puts the player's actor on that, tells the scripts, and has the camera "Main" fade what hides
/// the actor.
class TrapScene final : public Component {
public:
    static Description<TrapScene> Describe();

private:
    void OnStart() override { StartRoutine(Prepare()); }
    Routine Prepare();

    Ref<SceneObject> actor_;
    /// Without one, nothing is blocked.
    AssetRef<Engine::TextAsset> blockingMap_;
};

} // namespace Quarlow::G7::Scene
