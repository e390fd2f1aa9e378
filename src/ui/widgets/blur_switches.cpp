/*
 * Turns two camera blurs on and off by counting the enabled switch components. Each class keeps
 * its own static count, so the two blurs do not affect each other. Both go through `SwitchEffect`,
 * and the camera is looked up at each change rather than kept.
 */
#include "ui/widgets/blur_switches.h"

#include "app/cameras/global_cameras.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/post/post_processing_config.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow {
namespace {

void SwitchEffect(Ref<Engine::Camera> camera, PostProcessingType type, bool on) {
    // A missing camera, or one without the config component, is passed over silently; the counts
    // move all the same.
    const auto chain = camera ? camera->Owner().GetComponent<PostProcessingConfig>() : nullptr;
    if (chain && on) {
        chain->EnablePostProcessing(type);
    } else if (chain) {
        chain->DisablePostProcessing(type);
    }
}

void SwitchSceneBlur(bool on) {
    SwitchEffect(GlobalCameras::GetCamera("Main"), PostProcessingType::GaussianBlur, on);
}

void SwitchBackBlur(bool on) {
    SwitchEffect(UI::UIManager::UICamera(), PostProcessingType::BlurByStencil, on);
}

} // namespace

Description<UISceneBlurSwitch> UISceneBlurSwitch::Describe() {
    return Engine::Declare<UISceneBlurSwitch, Component>("Quarlow.UISceneBlurSwitch");
}

void UISceneBlurSwitch::OnEnable() {
    ++count_;
    SwitchSceneBlur(true);
}

void UISceneBlurSwitch::OnDisable() {
    // With two switches on, the first to go leaves 1 and the blur stays; the second leaves 0.
    if (--count_ == 0) {
        SwitchSceneBlur(false);
    }
}

namespace G7::UI {

Description<UIBackBlurSwitch> UIBackBlurSwitch::Describe() {
    return Engine::Declare<UIBackBlurSwitch, Component>("Quarlow.G7.UI.UIBackBlurSwitch");
}

void UIBackBlurSwitch::OnEnable() {
    ++count_;
    SwitchBackBlur(true);
}

void UIBackBlurSwitch::OnDisable() {
    if (--count_ == 0) {
        SwitchBackBlur(false);
    }
}

} // namespace G7::UI
} // namespace Quarlow
