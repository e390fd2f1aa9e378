/*
 * Clamps its object's x and y to a box whenever the object has moved since the last check.
 */
#include "scene/cameras/camera_follow.h"

#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Camera {

Description<CameraFollow> CameraFollow::Describe() {
    return Engine::Declare<CameraFollow, Component>("Quarlow.G7.Camera.CameraFollow")
        .Field("cameraBorder", &CameraFollow::cameraBorder);
}

void CameraFollow::OnFrame() {
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // Only this object's movement is noticed: a border that moves takes effect at the object's
    // next move.
    if (!cameraBorder || position == lastPosition_) {
        return;
    }
    const Engine::BoxCollider& box = *cameraBorder->GetComponent<Engine::BoxCollider>();
    const Vector3 center = cameraBorder->GetTransform().Position() + box.Center();
    const Vector3 low = center - box.Size() / 2;
    const Vector3 high = center + box.Size() / 2;
    // A box centred on 0 with size 10 spans -5 to 5, so an x of 7 becomes 5. Depth is kept.
    const Vector3 inside{Clamp(position.x, low.x, high.x), Clamp(position.y, low.y, high.y), position.z};
    if (inside != position) {
        transform.SetPosition(inside);
    }
    // Read back after the correction, so that the correction itself does not count as a move.
    lastPosition_ = transform.Position();
}

} // namespace Quarlow::G7::Camera
