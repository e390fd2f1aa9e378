#pragma once

#include "core/vocabulary.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/contact_listeners.h"

#include <optional>
#include <vector>

namespace Quarlow::G7::Scene {

struct Waypoint {
    Vector2Int pt;
    /// World units per second, on the way to it.
    float speed = 0;
    /// Seconds to stay there.
    float wait = 0;
};

/// Walks a guard round a loop of cells, and tells the scripts, once in its life, when the player touches it.
/// The object needs its agent first.
class Patrol final : public Component, public Engine::TriggerListener {
public:
    static Description<Patrol> Describe();

    /// Whether a path leads from one point to the other without a bend, seen from above.
    static bool IsStraightWalk(Vector3 start, Vector3 stop);

    /// These two are ignored while the patrol runs.
    void AddWaypoint(const Waypoint& waypoint);
    void ClearWaypoints();
    /// The one that it walks to or stays at; (0, 0) when no patrol runs.
    Vector2Int CurrentWaypoint() const;

    /// Heads for the first waypoint, or for the current one again. False without waypoints.
    bool StartPatrol();
    /// These three return whether that was a change.
    bool StopPatrol();
    bool PausePatrol();
    bool ResumePatrol();

    /// Places the guard at a world point. If that is a waypoint or on the leg that leaves one, the patrol
    /// goes on from that waypoint, whose index is returned; otherwise -1. The leg that closes the loop does
    /// not count.
    int Warp(Vector3 point);

    /// What a touch is reported as.
    int ColliderID() const { return colliderID_; }
    void SetColliderID(int id) { colliderID_ = id; }

private:
    void OnWake() override;
    void OnFixedStep() override;
    void OnTriggerBegin(Engine::Collider& other) override { ReportTouch(other); }
    void OnTriggerStay(Engine::Collider& other) override { ReportTouch(other); }

    void HeadFor(std::size_t index);
    void WatchWalk();
    bool IsOnLeg(Vector3 point, std::size_t index) const;
    void ReportTouch(const Engine::Collider& other);

    Ref<Engine::NavMeshAgent> agent_;
    std::vector<Waypoint> wayPoints_;
    /// Absent while no patrol runs.
    std::optional<std::size_t> current_;
    /// Seconds left of the stay.
    float waiting_ = 0;
    int colliderID_ = 0;
    bool paused_ = false;
    bool touchReported_ = false;
};

} // namespace Quarlow::G7::Scene
