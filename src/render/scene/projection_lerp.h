#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/camera.h"

namespace Quarlow::Render::CameraUtility {

/// Morphs a camera between perspective and orthographic projection. It is enabled only while it does, and
/// disabling it ends the change at once.
class ProjectionLerp final : public Component {
public:
    static Description<ProjectionLerp> Describe();

    /// Starts for the other projection. Ignored during a change, and without a camera.
    void StartChange();

    /// Seconds.
    float lerpTime = 0.5F;
    Ref<Engine::Camera> camera;

private:
    void OnFrame() override;
    void OnDisable() override;

    bool isChanging_ = false;
    float currentTime_ = 0;
    Matrix4x4 destMatrix_;
};

} // namespace Quarlow::Render::CameraUtility
