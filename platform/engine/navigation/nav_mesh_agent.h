#pragma once

#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// Stands on the navigation mesh, answers queries from there, and walks to a destination by itself. Agents do
/// not avoid each other.
///
/// It writes its transform only in a warp and while it walks, so others may move the object. With
/// `updatePosition` the agent then follows, and plans again from there.
class NavMeshAgent final : public Component {
public:
    static Description<NavMeshAgent> Describe();
    /// The frame step of all running agents.
    static void SteerAll();

    /// Places the agent on the mesh at the point. It drops the path and the velocity, makes the new position
    /// the destination and keeps the stop flag. Without `updatePosition` the object goes to the very point.
    ///
    /// False when there is no mesh nearby; the agent then stands at the point, off the mesh. A point that is
    /// not finite changes nothing.
    bool Warp(Vector3 point);

    /// Plans at once, and again whenever the mesh changes. False when there is no path, not even a partial
    /// one.
    bool SetDestination(Vector3 target);
    /// Where the object will stand at the end of its path; without a path, where it stands.
    Vector3 Destination();
    /// Along the path; exactly 0 without one.
    float RemainingDistance();
    /// An agent on a link still finishes crossing it.
    void ResetPath();

    /// A stopped agent loses its velocity at once, and keeps its path.
    bool IsStopped() const { return isStopped_; }
    void SetStopped(bool stopped);
    /// World units per second.
    Vector3 Velocity() const { return velocity_; }

    /// These are the queries of `Navigation`, from the agent's position. Their points lie on the ground,
    /// without the base offset.
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    std::optional<NavMeshHit> MoveStraight(Vector3 target);
    std::optional<NavMeshHit> FindClosestEdge();

    /// World units per second.
    float speed = 3.5F;
    /// World units per second squared.
    float acceleration = 8;
    /// It halts this far before its destination, and keeps the path.
    float stoppingDistance = 0;
    /// The height of the object above the ground.
    float baseOffset = 0;
    /// Whether it slows down towards its destination.
    bool autoBraking = true;
    /// Whether the object follows the agent, and the agent the object.
    bool updatePosition = true;
    /// Whether walking turns the object to face the way.
    bool updateRotation = true;
    /// Whether walking sets the object upright.
    bool updateUpAxis = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Takes in what has happened to the transform and the mesh since the last call.
    void CatchUp();
    bool PathFromHere(Vector3 target, NavMeshPath& path) const;
    bool Plan();
    void DropPath();
    bool HasPath() const { return !path_.corners.empty(); }
    float PathLeft() const;

    void Steer(float seconds);
    /// Returns the direction of the last leg that it walked on.
    Vector3 Advance(float distance);
    void Land();
    void Show(Vector3 groundPoint);
    void Face(Vector3 direction);

    /// On the present leg, which may pass above or below uneven ground.
    Vector3 position_;
    Vector3 velocity_;
    /// What was asked for, until it is reached or dropped.
    std::optional<Vector3> target_;
    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    /// The transform's position as the agent last saw or left it.
    std::optional<Vector3> shown_;
    std::uint64_t meshRevision_ = 0;
    bool isOnLink_ = false;
    bool isStopped_ = false;
};

} // namespace Engine
