#pragma once

#include "base/math/ray.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "scene/walking/walking.h"

#include <memory>

namespace Quarlow::G7::Scene {

class DungeonMove;

/// An actor's walking component. It has a mover for walks to a point and one for the joystick, steps
/// whichever was used last, and tells the scripts of every move and turn. The actor needs an animator.
class NavMeshWalking : public Component, public IWalking {
public:
    /// The stick's deflection from which the actor runs.
    static constexpr float kRunOffset = 0.6F;

    static Description<NavMeshWalking> Describe();

    /// Gives the actor an agent, unless it has one, and leaves it stopped at that point. The mesh must exist.
    void AddNavAgent(Vector3 initialPos);
    Ref<Engine::NavMeshAgent> Agent() const { return agent_; }

    void MoveToWorldPos(Vector3 target) override;
    void MoveToScreenPos(Vector2 screen) override;
    void MoveTowards(Vector2 stick, float offset) override;
    void FlyToWorldPos(Vector3 point) override;
    float GetSpeed() const override { return speed_; }
    void SetSpeed(float speed) override;
    bool IsStopped() const override { return !agent_ || agent_->IsStopped(); }
    void StopWalking() override;
    bool HasAgent() const override { return static_cast<bool>(agent_); }
    void SetActorOrientation(Vector2 facing) override;

    /// The agent's speed follows with the next order that sets it.
    void SetRunning(bool running);
    /// Changes the animation only.
    void ForceRun(bool run);

    void OnWake() override;
    void OnFrame() override;

protected:
    struct Movers {
        std::shared_ptr<DungeonMove> click;
        std::shared_ptr<DungeonMove> joystick;
    };

    /// The mover that is being stepped, or null.
    DungeonMove* Walker() const { return walker_.get(); }
    /// Stops the agent and the mover, and leaves the pose.
    void Halt();
    /// The main camera's ray through a screen point, from the camera's own plane.
    static Ray ScreenRay(Vector2 screen);

private:
    virtual std::string_view LogTag() const = 0;
    virtual Movers MakeMovers() const = 0;
    virtual void AdjustAgent(Engine::NavMeshAgent& /*agent*/) const {}
    /// Between the world and the plane in which the stick and the scripts' positions lie.
    virtual Vector2 ToPlane(Vector3 world) const = 0;
    virtual Vector3 FromPlane(Vector2 plane) const = 0;
    virtual Vector3 TapTarget(Vector2 screen) const = 0;
    /// The direction to face for a tap that lies this far off, where the actor cannot go.
    virtual Vector2 HeadingAtEdge(Vector3 offset) const = 0;

    void TakeAgent(Engine::NavMeshAgent& agent);
    DungeonMove& Use(const std::shared_ptr<DungeonMove>& mover);
    void ApplySpeed() { agent_->speed = speed_ + extraSpeed_; }
    void ReportMove(Vector3 position) const;

    float speed_ = 0;
    float extraSpeed_ = 0;
    /// This near to the mesh's edge, a tap beyond it only turns the actor.
    float stopDistance_ = 0.01F;
    Ref<Engine::NavMeshAgent> agent_;
    Movers movers_;
    std::shared_ptr<DungeonMove> walker_;
};

} // namespace Quarlow::G7::Scene
