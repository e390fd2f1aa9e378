/*
 * Declares components that sit beside a camera, and draws the clouds as a blit from source to
 * destination.
 */
#include "engine/graphics/camera_attachments.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<CameraSkybox> CameraSkybox::Describe() {
    return Declare<CameraSkybox, Component>("Engine.CameraSkybox")
        .Field("material", &CameraSkybox::material)
        .OnePerObject();
}

Description<FlareLayer> FlareLayer::Describe() {
    return Declare<FlareLayer, Component>("Engine.FlareLayer").OnePerObject();
}

// Without `OnePerObject`, unlike the two above.
Description<CloudCamera> CloudCamera::Describe() {
    return Declare<CloudCamera, Component>("Engine.CloudCamera").Field("material", &CloudCamera::material);
}

void CloudCamera::Render(Ref<RenderTexture> source, Ref<RenderTexture> destination) const {
    if (material) {
        // No pass is named, so the default `kAllPasses` applies.
        Graphics::Blit(source, destination, *material);
    } else {
        Graphics::Blit(source, destination);
    }
}

} // namespace Engine
