#pragma once

#include "base/signal.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Camera {

/// Goes on a dialog that covers the screen. The first one to be enabled switches a named camera off, and the
/// last one to be disabled switches it on. It destroys itself when there is no such camera, as it wakes or
/// after a single scene load.
class FullDialogCamera : public Component {
public:
    static Description<FullDialogCamera> Describe();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { sceneLoaded_.Disconnect(); }

    void DestroyWithoutCamera();
    void SwitchCamera(bool on) const;

    /// A name in `GlobalCameras`; empty is "Main".
    std::string cameraTag_;
    ScopedConnection sceneLoaded_;
};

} // namespace Quarlow::G7::Camera
