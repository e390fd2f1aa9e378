#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/texture_pool.h"

namespace Quarlow::G7::Camera {

/// Makes its object's camera render the backdrop that the UI shows behind modal dialogs.
class UIModalBackCamera : public Component, public Engine::CameraListener {
public:
    static Description<UIModalBackCamera> Describe();

    /// The image's height in pixels, unless it is to be the screen's. Both are read as it wakes.
    int rtHeight = 720;
    bool useScreenHeight = false;

private:
    void OnWake() override;
    void OnPreRender() override;
    void OnPostRender() override;
    void OnDestroy() override { ReleaseTarget(); }

    void ReleaseTarget();

    Ref<Engine::Camera> camera_;
    Vector2Int rtResolution_;
    Engine::PooledTexture rt_;
};

} // namespace Quarlow::G7::Camera
