/*
 * Starts the projection change of an object that the playing graph supplies. The reference is
 * resolved against that graph at each play, not kept from an earlier one, and a null object or a
 * missing component ends the call quietly.
 */
#include "timeline/clips/projection_change.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/scene/projection_lerp.h"

namespace Quarlow {

Description<ProjectionChangePlayableBehaviour> ProjectionChangePlayableBehaviour::Describe() {
    return Engine::Declare<ProjectionChangePlayableBehaviour, BasicPlayableBehaviour>(
               "Quarlow.ProjectionChangePlayableBehaviour")
        .Field("camera", &ProjectionChangePlayableBehaviour::camera);
}

void ProjectionChangePlayableBehaviour::OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData) {
    if (const Ref<SceneObject> object = camera.Resolve(playable.Graph())) {
        if (const auto lerp = object->GetComponent<Render::CameraUtility::ProjectionLerp>()) {
            lerp->StartChange();
        }
    }
}

} // namespace Quarlow
