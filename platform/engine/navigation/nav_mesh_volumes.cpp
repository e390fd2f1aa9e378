/*
 * Turns the boxes of volumes into upright world boxes and tells Navigation when they are edited.
 * Obstacles are also reported on enabling and disabling, while modifier volumes are read only when
 * a surface bakes.
 */
#include "engine/navigation/nav_mesh_volumes.h"

#include "base/immortal.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {

Description<NavMeshVolume> NavMeshVolume::Describe() {
    return Declare<NavMeshVolume, Component>("Engine.NavMeshVolume")
        .Field("center", &NavMeshVolume::Center, &NavMeshVolume::SetCenter)
        .Field("size", &NavMeshVolume::Size, &NavMeshVolume::SetSize);
}

void NavMeshVolume::SetCenter(Vector3 center) {
    center_ = center;
    // An edited modifier volume comes here too; it is not among the collected shapes, so by itself
    // it does not reshape a mesh.
    Navigation::NoteShapeChange();
}

void NavMeshVolume::SetSize(Vector3 size) {
    size_ = size;
    Navigation::NoteShapeChange();
}

std::optional<BlockedBox> NavMeshVolume::WorldBox() const {
    const Transform& transform = GetTransform();
    // Abs lets a mirrored object keep its box: a scale of -2 makes a side of 1 into 2. A negative
    // size_ stays negative and is refused below.
    const Vector3 size = Scale(size_, Abs(transform.LossyScale()));
    const BlockedBox box{transform.TransformPoint(center_), size / 2,
                         Quaternion::FromEuler(0, transform.EulerAngles().y, 0) * Vector3::Right()};
    const bool finite = IsFinite(box.center) && IsFinite(size) && IsFinite(box.right);
    // std::min can pass over a NaN side, so the finite test must hold as well.
    return finite && std::min({size.x, size.y, size.z}) > kVectorEpsilon ? std::optional(box) : std::nullopt;
}

Description<NavMeshModifierVolume> NavMeshModifierVolume::Describe() {
    return Declare<NavMeshModifierVolume, NavMeshVolume>("Engine.NavMeshModifierVolume");
}

Roster<NavMeshModifierVolume>& NavMeshModifierVolume::Running() {
    return Immortal<Roster<NavMeshModifierVolume>>();
}

Description<NavMeshObstacle> NavMeshObstacle::Describe() {
    return Declare<NavMeshObstacle, NavMeshVolume>("Engine.NavMeshObstacle");
}

Roster<NavMeshObstacle>& NavMeshObstacle::Running() {
    return Immortal<Roster<NavMeshObstacle>>();
}

void NavMeshObstacle::OnEnable() {
    Running().Add(this);
    Navigation::NoteShapeChange();
}

void NavMeshObstacle::OnDisable() {
    Running().Remove(this);
    Navigation::NoteShapeChange();
}

} // namespace Engine
