#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "engine/scene/content/text_asset.h"

namespace Quarlow {

/// Beside the `CustomNavMeshBuilder` of a top-down scene, which it opens for walking in its third frame.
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
