/*
 * Sets up a camera and a depth-of-field effect on waking, then sends each rendered image through
 * that effect.
 */
#include "timeline/story/opening/post_processing_system.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::FirstScene {

Description<FirstScenePostProcessingSystem> FirstScenePostProcessingSystem::Describe() {
    using System = FirstScenePostProcessingSystem;
    return Engine::Declare<System, Component>("Quarlow.G7.FirstScene.FirstScenePostProcessingSystem")
        .Field("depthOfField", &System::depthOfField)
        .Field("camera", &System::camera)
        .Message("InitPostProcecssingComponents", &System::InitPostProcecssingComponents);
}

void FirstScenePostProcessingSystem::OnWake() {
    // A reference set in the scene wins over the object's own component.
    depthOfField = depthOfField ? depthOfField : Owner().GetComponent<DepthOfField>();
    camera = camera ? camera : Owner().GetComponent<Engine::Camera>();
    // Adds the depth flag to the modes already set, so what other effects asked for is kept.
    camera->depthTextureMode = camera->depthTextureMode | Engine::DepthTextureMode::Depth;
    // Comes last because it calls into `depthOfField`, which may have been filled in just above.
    InitPostProcecssingComponents();
}

void FirstScenePostProcessingSystem::OnRenderImage(Ref<Engine::RenderTexture> source,
                                                   Ref<Engine::RenderTexture> destination) {
    depthOfField->Shade(source, destination);
}

} // namespace Quarlow::G7::FirstScene
