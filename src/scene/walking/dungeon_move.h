#pragma once

#include "core/vocabulary.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "scene/maps/grid_space.h"

#include <deque>
#include <optional>

namespace Quarlow::G7::Scene {

/// One way of moving an actor. The agent only plans: the mover queues the path's corners, and carries the
/// actor along them itself.
class DungeonMove {
public:
    /// World units. However long a frame is, the actor goes no farther in it.
    static constexpr float kLongestStep = 0.3F;

    explicit DungeonMove(Ref<Engine::NavMeshAgent> agent) : agent_(agent) {}
    virtual ~DungeonMove() = default;

    virtual void MoveTo(Vector3 target) = 0;
    /// Plans one frame's step. `stick` is in world axes; a long one means running.
    virtual void MoveTowards(Vector3 stick) = 0;
    /// Ends the walk, and places the actor at once.
    virtual void FlyTo(Vector3 point);
    /// Steps one frame; true when the actor moved or is on its way. It calls the scripts last, so whatever
    /// they order then holds.
    virtual bool OnUpdate() = 0;
    /// Whether there is a path, if only a partial one.
    virtual bool CalculatePath(Vector3 target);

    void DropWalk() { segments_.clear(); }
    /// Its signs are the direction in which the actor stands afterwards.
    Vector3 LastVelocity() const { return lastVelocity_; }

protected:
    struct Step {
        Vector3 end;
        /// To the corner that was walked towards last; zero when nothing was walked.
        Vector3 leg;
    };

    /// Queues the path to the target; without one, that to where a straight move ends; without that, nothing.
    void BuildSegments(Vector3 target);
    /// Takes this frame's distance off the queue. The actor stays where it is.
    Step WalkSegments();
    void Place(Vector3 point);

    SceneObject& Actor() const { return agent_->Owner(); }
    Vector3 Position() const;
    /// Where the actor would be after one frame in that direction.
    Vector3 OneFrameTowards(Vector3 direction) const;

    Ref<Engine::NavMeshAgent> agent_;
    /// The result of the last calculation.
    Engine::NavMeshPath path_;
    std::deque<Vector3> segments_;
    /// A target that was only partly reachable, and gets one more try.
    std::optional<Vector3> dest_;
    Vector3 lastVelocity_;
};

/// Whether the points are approximately the same in x and in z.
bool IsSameSpot(Vector3 a, Vector3 b);

} // namespace Quarlow::G7::Scene
