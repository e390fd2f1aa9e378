#pragma once

#include "engine/graphics/rendering.h"
#include "render/post/depth_of_field.h"

namespace Quarlow::G7::FirstScene {

/// Passes the images of its object's camera through one depth-of-field effect.
class FirstScenePostProcessingSystem final : public Component, public Engine::ImageFilter {
public:
    static Description<FirstScenePostProcessingSystem> Describe();

    /// Scenes call it by this spelling.
    void InitPostProcecssingComponents() { depthOfField->Init(); }

    /// Those of its own object, where the scene leaves them unset.
    Ref<DepthOfField> depthOfField;
    Ref<Engine::Camera> camera;

private:
    void OnWake() override;
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
};

} // namespace Quarlow::G7::FirstScene
