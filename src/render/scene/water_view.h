#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/graphics/camera.h"

namespace Quarlow::Render::Effect {

/// One of a water's two images: its texture, and a hidden camera for each camera that sees the water.
class WaterView {
public:
    /// The beginnings of the names of what it makes. They must outlive it.
    WaterView(std::string_view textureName, std::string_view cameraName)
        : textureName_(textureName), cameraName_(cameraName) {}

    /// The viewer's hidden camera, with the viewer's settings and a square texture of that size for its
    /// target.
    Engine::Camera& Prepare(const Component& water, Engine::Camera& viewer, int textureSize);
    Ref<Engine::RenderTexture> Texture() const { return texture_; }

    /// Destroys the texture and the cameras.
    void Release();

private:
    void FitTexture(const Component& water, int size);
    Engine::Camera& CameraFor(const Component& water, Engine::Camera& viewer);
    void DropCamera(Ref<Engine::Camera> viewer);

    std::string_view textureName_;
    std::string_view cameraName_;
    AssetRef<Engine::RenderTexture> texture_;
    /// By viewer.
    OrderedMap<Ref<Engine::Camera>, Ref<Engine::Camera>> cameras_;
};

} // namespace Quarlow::Render::Effect
