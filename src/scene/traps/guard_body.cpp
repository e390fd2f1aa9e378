/*
 * Equips an object to sense contacts by a trigger sphere, and turns a guard's velocity into a
 * facing for its animator.
 */
#include "scene/traps/guard_body.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "scene/maps/grid_space.h"
#include "scene/walking/facing.h"

namespace Quarlow::G7::Scene {

void AddTriggerSphere(SceneObject& object, float radius) {
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& sphere = object.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
}

void FaceAlong(const SceneObject& guard, Vector3 velocity) {
    if (!guard.GetComponent<Engine::Animator>()) {
        return;
    }
    const Vector2 way = NormalizeDirection(ToXz(velocity));
    // The larger axis wins: a way of (0.8, 0.6) faces (1, 0), and (0.3, -0.9) faces (0, -1). On a
    // tie x yields here.
    const float dirx = std::fabs(way.x) > std::fabs(way.y) ? Signs(way).x : 0;
    // Compared with the sign, not the component: only a fast guard faces diagonally.
    const float diry = std::fabs(way.y) >= std::fabs(dirx) ? Signs(way).y : 0;
    SetFacing(guard, {dirx, diry});
}

} // namespace Quarlow::G7::Scene
