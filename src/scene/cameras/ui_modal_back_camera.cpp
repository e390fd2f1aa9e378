/*
 * Gives the camera a pooled texture as its target before each render and hands the result to the
 * UI afterwards. The texture is held between renders, while the UI shows it, and is released only
 * at the next `OnPreRender` or on destruction.
 */
#include "scene/cameras/ui_modal_back_camera.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "scene/cameras/render_size.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::G7::Camera {

Description<UIModalBackCamera> UIModalBackCamera::Describe() {
    return Engine::Declare<UIModalBackCamera, Component>("Quarlow.G7.Camera.UIModalBackCamera")
        .Field("rtHeight", &UIModalBackCamera::rtHeight)
        .Field("useScreenHeight", &UIModalBackCamera::useScreenHeight)
        .Requires<Engine::Camera>();
}

void UIModalBackCamera::OnWake() {
    // Worked out once, so later changes of the screen are not followed. A height of 720 on a 1920
    // by 1080 screen gives 1280 by 720.
    rtResolution_ = SizeWithScreenShape(useScreenHeight ? Engine::Screen::Height() : rtHeight);
    camera_ = Owner().GetComponent<Engine::Camera>();
}

void UIModalBackCamera::OnPreRender() {
    // Releasing before borrowing lets the pool lend the same texture again, so that two need not
    // be held at once.
    ReleaseTarget();
    rt_ = Engine::PooledTexture({rtResolution_.x, rtResolution_.y});
    camera_->SetTargetTexture(rt_.Get());
}

void UIModalBackCamera::OnPostRender() {
    UI::UIManager::SetUIModalBackRT(rt_.Get());
}

void UIModalBackCamera::ReleaseTarget() {
    // The pool may lend the texture to someone else.
    if (camera_ && rt_) {
        camera_->SetTargetTexture(nullptr);
    }
    rt_ = {};
}

} // namespace Quarlow::G7::Camera
