#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Lists its object's camera in `GlobalCameras`, from its waking to its destruction. The first tag to claim
/// a name keeps it.
class CameraTag : public Component {
public:
    static Description<CameraTag> Describe();

    /// Not to be changed once it has woken: the entry is removed by this name.
    std::string cameraName;

private:
    void OnWake() override;
    void OnDestroy() override;

    bool added_ = false;
};

} // namespace Quarlow
