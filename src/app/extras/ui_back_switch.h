#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Quarlow {

/// The animated backdrop of modal windows. While it shows, the main camera is switched off. Its object
/// survives scene changes, and has an animator with the triggers "Appear", "Switch", "Close" and "ColorFade"
/// and the integer "Color"; without one it only comes and goes.
class UIBackSwitch final : public Component {
public:
    static Description<UIBackSwitch> Describe();

    void Appear();
    /// Takes effect in the call, and switches on the camera that the last appearance switched off.
    void Disappear();
    /// Takes back the triggers of a close, and appears.
    void CancelDisappear();
    void StartSwitch();

    /// These spin about `axis`, in world space, while the backdrop shows.
    std::vector<Ref<Transform>> rotateTransformList;
    /// Degrees per second.
    float angleSpeed = 0;
    Vector3 axis = Vector3::Up();

private:
    void OnWake() override;
    void OnFrame() override;

    void Fire(std::string_view trigger);

    Ref<Engine::Camera> closedMainCamera_;
};

} // namespace Quarlow
