#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"

namespace Quarlow {

/// A clip that, as it starts, has the `ProjectionLerp` of an object begin its change, if there is one.
class ProjectionChangePlayableBehaviour final : public Engine::BasicPlayableBehaviour {
public:
    static Description<ProjectionChangePlayableBehaviour> Describe();

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData frame) override;

    Engine::ExposedReference<SceneObject> camera;
};

} // namespace Quarlow
