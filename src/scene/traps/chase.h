#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "scene/traps/chase_collider.h"

namespace Quarlow::G7::Scene {

/// Lets a guard notice a target and run after it. It only reports, through `ChaseDelegates`; the scripts
/// decide and give the orders. The object needs an agent, and the target a collider.
class Chase final : public Component {
public:
    enum class RunningState { Standby = 1, Chasing, Paused, Returning, ReturningIgnoreTrigger };
    /// The side of the map on which it notices the target.
    enum class ObserveDirection { Any, Top, Right, Bottom, Left };

    static Description<Chase> Describe();

    /// It sees as far as `startRadius` and keeps chasing within `chaseRange`, but only inside `chaseArea`:
    /// the world x and z of a centre, and then a width and a depth.
    void AddChase(int id, float startRadius, float chaseRange, Vector4 chaseArea, ObserveDirection direction);
    /// Returns the previous target. One that replaces another within sight is reported at once.
    Ref<SceneObject> SetTarget(Ref<SceneObject> target);

    /// Stops the guard's patrol.
    void StartChase(float speed);
    /// Walks back, and there starts the patrol again.
    void StopChase(float returnSpeed, Vector3 returnPos, bool ignoreTrigger);
    void PauseChase();
    /// With `recheck` it stays as it is, and only reports whether the target is still in range.
    void ResumeChase(bool recheck);
    RunningState State() const { return state_; }

private:
    friend class Quarlow::ChaseCollider;
    using Volume = ChaseCollider::Volume;

    void OnFixedStep() override;
    void OnDestroy() override;

    void OnEnter(Volume volume, const Engine::Collider& other);
    void OnStay(Volume volume, const Engine::Collider& other);
    void OnExit(Volume volume, const Engine::Collider& other);

    void AddSphere(std::string name, float radius, Volume volume);
    void AddArea(Vector4 area);

    void StepChase();
    void StepPause();
    void StepReturn();
    void Settle();

    Vector3 OffsetToTarget() const;
    bool IsInDirection() const;
    bool IsInArea(const Engine::Collider& collider) const;
    bool InChaseRange() const;
    void Report(const LuaFunction& function) const;

    int id_ = 0;
    ObserveDirection direction_ = ObserveDirection::Any;
    float startRadius_ = 0;
    float chaseRange_ = 0;
    Ref<Engine::NavMeshAgent> agent_;
    Ref<SceneObject> target_;
    /// A root object, since it stays where it is.
    Ref<SceneObject> area_;
    RunningState state_ = RunningState::Standby;
    /// Whether the target's present stay within sight has been reported.
    bool sightReported_ = false;
};

} // namespace Quarlow::G7::Scene
