#pragma once

#include "base/enum_names.h"
#include "base/signal.h"
#include "dungeon/actor/effect_marker.h"
#include "engine/scene/component.h"
#include "scene/path_finding/spatial_a_star.h"

#include <deque>
#include <functional>
#include <optional>

namespace Quarlow::G7::Scene {

class WalkingTest;

struct PathNode {
    int X = 0;
    int Y = 0;
    bool Walkable = false;

    bool IsWalkable(const WalkingTest& /*context*/) const { return Walkable; }
    std::string ToString() const;
};

struct MoveEvent {
    Vector2Int position;
    /// Whether a path is being walked.
    bool walking = false;
};

/// Walks its actor over a grid from cell to cell, in the fixed steps and without a navigation mesh. Each cell
/// that it reaches goes to `Moved` and then to the scripts. Main thread only.
///
/// The input is shared: the first walker to step takes it. It is dropped before `Init`, without a main
/// camera, and when it leads off the grid.
class WalkingTest final : public Component {
public:
    /// Up is the row above. `once` moves nothing, but makes the next step release the held direction.
    enum class moveDirect { stop, up, down, left, right, once };

    friend constexpr auto EnumNames(moveDirect) {
        using enum moveDirect;
        return Enumerators<stop, up, down, left, right, once>();
    }

    using CanCross = std::function<bool(Vector2Int from, Vector2Int to)>;

    static Description<WalkingTest> Describe();

    /// A tap, in screen pixels; (0, 0) is none.
    static void OnMouseButtonDown(float x, float y);
    /// Holds a direction, until a step is refused or other input comes. No direction leads into cell (0, 0).
    static void OnMouseButtonDownDirect(moveDirect direct);
    /// One step.
    static void SetDirect(moveDirect direct);

    /// Takes a grid in which true is walkable, and stands still on the cell under the actor.
    void Init(const Grid<bool>& blockingMap);
    /// Takes the first scene's map as its grid.
    void LoadMap();
    void UpdateBlockType(int x, int y, bool walkable);
    /// The step in progress is finished.
    void StopWalking() { path_.emplace(); }

    bool CanWalkAcross(Vector2Int from, Vector2Int to) const;
    Signal<WalkingTest&, const MoveEvent&>& Moved() { return moved_; }

    /// Milliseconds. The last stretch is taken at once, so a cell takes one fixed step less.
    int TimePerCell = 400;
    /// Without one, every step between walkable cells is allowed.
    CanCross CanWalkAcrossDelegate;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

    void LoadFromMemory(const Grid<bool>& blockingMap);
    /// Returns the cell that a direction asked for, even when the step was refused.
    std::optional<Vector2Int> ServeInput();
    bool CanStepTo(Vector2Int cell) const;
    void ServeTap(Vector3 point);
    void OnBlockHit(Vector2Int goal);

    void SmoothRun(std::optional<Vector2Int> asked);
    /// Returns whether the actor has arrived.
    bool MoveTowards(Vector3 point, int stepTime);
    void StartNextStep();
    void UpdateCurrent();
    void ChangeDir(Vector2Int dir, bool running) const;

    Grid<PathNode> cells_;
    std::optional<PathFinding::SpatialAStar<PathNode, WalkingTest>> finder_;
    /// The cells still to enter; absent while it is not walking.
    std::optional<std::deque<Vector2Int>> path_;
    /// The cell reached last, and the one being walked into.
    Vector2Int current_;
    std::optional<Vector2Int> target_;
    Vector2Int currentDir_;
    /// Milliseconds spent on the step in progress.
    int time_ = 0;
    Signal<WalkingTest&, const MoveEvent&> moved_;
    EffectMarker clickEffect_{"UI_TX_Prefab_Click"};
};

} // namespace Quarlow::G7::Scene
