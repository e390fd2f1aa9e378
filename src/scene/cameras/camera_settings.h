#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/camera.h"

namespace Quarlow::G7::Camera {

/// Sets the depth-texture mode of its object's camera as it wakes.
class CameraSettings : public Component {
public:
    static Description<CameraSettings> Describe();

    Engine::DepthTextureMode depthTextureMode = Engine::DepthTextureMode::None;

private:
    void OnWake() override;
};

} // namespace Quarlow::G7::Camera
