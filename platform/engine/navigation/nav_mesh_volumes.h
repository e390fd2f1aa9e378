#pragma once

#include "engine/navigation/mesh/blocked_box.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

#include <optional>

namespace Engine {

/// A box in which nobody walks. It follows its transform, but stays upright.
class NavMeshVolume : public Component {
public:
    static Description<NavMeshVolume> Describe();

    /// These two are in the object's own space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    /// Absent when a side is zero or negative, or the box is not finite.
    std::optional<BlockedBox> WorldBox() const;

protected:
    NavMeshVolume() = default;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

/// Left out of the meshes that are baked while it is active and enabled, for good.
class NavMeshModifierVolume final : public NavMeshVolume {
public:
    static Description<NavMeshModifierVolume> Describe();
    static Roster<NavMeshModifierVolume>& Running();

private:
    void OnEnable() override { Running().Add(this); }
    void OnDisable() override { Running().Remove(this); }
};

/// Carved out of every mesh for as long as it is active and enabled.
class NavMeshObstacle final : public NavMeshVolume {
public:
    static Description<NavMeshObstacle> Describe();
    static Roster<NavMeshObstacle>& Running();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
