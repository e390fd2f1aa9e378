#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/camera_profile.h"

namespace Quarlow::G7::Camera {

/// Hands its fields, every frame, to the scene's fog, to the shadows and to the profile of its object's
/// camera, so that the opening scene can animate them.
class FirstSceneCamera : public Component {
public:
    static Description<FirstSceneCamera> Describe();

    /// World units. Waking overwrites these two with the scene's own.
    float fogStart = 0;
    float fogEnd = 0;
    float shadowDistance = 0;
    float bloomIntensity = 0;
    /// In linear space.
    float bloomThreshold = 0;
    bool isChromaticAberrationActive = false;
    float chromaticAberrationIntensity = 0.1F;

private:
    void OnWake() override;
    void OnFrame() override;

    /// The one that the camera had when this woke, if any.
    AssetRef<Engine::CameraProfile> profile_;
};

} // namespace Quarlow::G7::Camera
