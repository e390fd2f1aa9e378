#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Camera {

/// Puts its object back inside a border, in x and y, whenever it has moved.
class CameraFollow : public Component {
public:
    static Description<CameraFollow> Describe();

    /// An object with a box collider. Its scale and rotation do not count.
    Ref<SceneObject> cameraBorder;

private:
    void OnFrame() override;

    /// Starts at zero, so a camera that starts anywhere else counts as moved.
    Vector3 lastPosition_;
};

} // namespace Quarlow::G7::Camera
