/*
 * Describes render textures for loading and keeps their size valid. Both ways to get a descriptor,
 * the constructor and loading, end in CheckSize, so the other methods can rely on the width and
 * height.
 */
#include "engine/graphics/render_texture.h"

#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {

Description<RenderTexture> RenderTexture::Describe() {
    return Declare<RenderTexture, Texture>("Engine.RenderTexture")
        .Field("descriptor", &RenderTexture::descriptor_)
        .AfterLoad(&RenderTexture::CheckSize);
}

Description<RenderTextureDescriptor> RenderTextureDescriptor::Describe() {
    return DeclareRecord<RenderTextureDescriptor>()
        .Field("width", &RenderTextureDescriptor::width)
        .Field("height", &RenderTextureDescriptor::height)
        .Field("depthBits", &RenderTextureDescriptor::depthBits)
        .Field("format", &RenderTextureDescriptor::format)
        .Field("readWrite", &RenderTextureDescriptor::readWrite);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {
    CheckSize();
    wrapMode = WrapMode::Clamp;
}

std::size_t RenderTexture::HeldBytes() const {
    // The cast comes first so that the whole product is computed in the wider type.
    const auto pixels = static_cast<std::size_t>(descriptor_.width) * descriptor_.height * sizeof(Color32);
    // The picture it shows may have another size and hold more than the texture's own pixels.
    return std::max(pixels, Texture::HeldBytes());
}

void RenderTexture::CheckSize() {
    Image::CheckSize(descriptor_.width, descriptor_.height);
}

} // namespace Engine
