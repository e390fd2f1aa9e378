/*
 * Turns shared input into walking. Static functions store a tap or direction; a fixed step takes
 * it, turns it into a goal cell and lets the path finder fill a queue of cells. The same step then
 * moves the actor towards its target cell and, on arrival, announces that cell and takes the next
 * from the queue. A path that is present but empty means that the walk is ending: the step in
 * progress is finished, and then the path becomes absent. Input has no effect until a map is
 * loaded.
 */
#include "dungeon/actor/walking_test.h"

#include "app/lua/lua_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/blocking_map_loader.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::Scene {
namespace {

using Direction = WalkingTest::moveDirect;

struct Input {
    /// In screen pixels; zero is none.
    Vector2 tap;
    Direction pending = Direction::stop;
    /// Becomes pending again in every frame.
    std::optional<Direction> held;
    // Outlasts refused steps: the next accepted one clears it, or `SetDirect` with another
    // direction.
    bool releaseAfterStep = false;
};

constinit Input input;

std::optional<Vector2Int> Neighbour(Vector2Int cell, Direction direction) {
    switch (direction) {
    case Direction::up:
        return Vector2Int{cell.x, cell.y - 1};
    case Direction::down:
        return Vector2Int{cell.x, cell.y + 1};
    case Direction::left:
        return Vector2Int{cell.x - 1, cell.y};
    case Direction::right:
        return Vector2Int{cell.x + 1, cell.y};
    // `stop` and `once` lead to no cell.
    default:
        return std::nullopt;
    }
}

/// Unlike `WorldToCell`, it takes no notice of signs.
Vector2Int CellUnder(Vector3 point) {
    return WorldToCell({std::abs(point.x), 0, -std::abs(point.z)});
}

/// The centre of the cell under a point of the screen, over which the camera's target is stretched.
Vector3 CalculateWorldPos(const Engine::Camera& camera, Vector2 screenPoint) {
    const Vector3 slope = camera.ScreenPointToRay(screenPoint).direction;
    const float stretch =
        static_cast<float>(Engine::Screen::Height()) / static_cast<float>(camera.PixelHeight());
    const Vector3 eye = camera.ScreenToWorldPoint(ToVector3(screenPoint / stretch));
    // Follows the ray down to height 0, in z only: from height 10 with a slope of (0, -0.8, 0.6),
    // the point lies 10 / 0.8 * 0.6 = 7.5 further along z. The absolute values make that shift
    // positive for an eye above 0, whichever way the ray faces.
    return CellToWorld(WorldToCell({eye.x, 0, eye.z + eye.y / std::abs(slope.y) * std::abs(slope.z)}));
}

bool roundeq(Vector3 lhs, Vector3 rhs) {
    // Compares to five decimals: 1.000001 and 1.000003 both become 100000.
    const auto equal = [](float a, float b) { return Round(a * 100'000) == Round(b * 100'000); };
    return equal(lhs.x, rhs.x) && equal(lhs.y, rhs.y) && equal(lhs.z, rhs.z);
}

} // namespace

std::string PathNode::ToString() const {
    return Format("({0}, {1}): {2}", X, Y, Walkable);
}

Description<WalkingTest> WalkingTest::Describe() {
    return Engine::Declare<WalkingTest, Component>("Quarlow.G7.Scene.WalkingTest")
        .Field("TimePerCell", &WalkingTest::TimePerCell);
}

void WalkingTest::OnMouseButtonDown(float x, float y) {
    input.tap = {x, y};
    input.pending = Direction::stop;
    input.held.reset();
}

void WalkingTest::OnMouseButtonDownDirect(moveDirect direct) {
    input.pending = direct;
    input.held = direct;
}

void WalkingTest::SetDirect(moveDirect direct) {
    input.pending = direct;
    input.held.reset();
    input.releaseAfterStep = direct == Direction::once;
}

void WalkingTest::Init(const Grid<bool>& blockingMap) {
    LoadFromMemory(blockingMap);
    path_.reset();
    target_.reset();
    currentDir_ = {};
    time_ = 0;
    ChangeDir({}, false);
    // Comes last because it raises `Moved`: listeners then find the new grid and a walker that
    // stands still.
    UpdateCurrent();
}

void WalkingTest::LoadMap() {
    MapLoader::BlockingMapLoader loader(false);
    loader.Load("mapdata.firstscene.assetbundle", "FirstScene_MapData_block");
    LoadFromMemory(loader.CopyTo());
}

void WalkingTest::LoadFromMemory(const Grid<bool>& blockingMap) {
    cells_ = Grid<PathNode>::Generate(blockingMap.Width(), blockingMap.Height(), [&](Vector2Int cell) {
        return PathNode{cell.x, cell.y, blockingMap[cell]};
    });
    finder_.emplace(cells_);
}

void WalkingTest::UpdateBlockType(int x, int y, bool walkable) {
    // `CanStepTo` reads the grid and planned paths come from the finder, so both must learn of the
    // change. A map must be loaded first, as `finder_` is empty until then.
    cells_(x, y).Walkable = walkable;
    finder_->Update(x, y, cells_(x, y));
}

bool WalkingTest::CanWalkAcross(Vector2Int from, Vector2Int to) const {
    return !CanWalkAcrossDelegate || CanWalkAcrossDelegate(from, to);
}

void WalkingTest::OnStart() {
    // Makes the effect ahead of the first tap, hidden; `ServeTap` shows it only if it exists.
    clickEffect_.PlaceAt({})->SetActive(false);
}

void WalkingTest::OnFrame() {
    if (input.pending == Direction::stop && input.held) {
        input.pending = *input.held;
    }
}

void WalkingTest::OnFixedStep() {
    const bool hasInput = input.tap != Vector2::Zero() || input.pending != Direction::stop;
    const std::optional<Vector2Int> asked = hasInput ? ServeInput() : std::nullopt;
    // Serving input can raise `Moved`, and a listener may destroy the walker.
    if (IsAlive() && path_) {
        SmoothRun(asked);
    }
}

std::optional<Vector2Int> WalkingTest::ServeInput() {
    // Cell (0, 0) is taken as not yet read, as after `LoadMap` on a new walker, which changes only
    // the grid.
    if (finder_ && current_ == Vector2Int::Zero() && !path_) {
        UpdateCurrent();
    }
    // Input is taken before the checks below, so what cannot be served is not tried again in the
    // next step.
    const Vector2 tap = std::exchange(input.tap, {});
    const std::optional<Vector2Int> asked =
        Neighbour(current_, std::exchange(input.pending, Direction::stop));
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!finder_ || !camera) {
        input.held.reset();
        return std::nullopt;
    }

    // A direction that can be walked wins over a tap, which is then dropped.
    if (asked && CanStepTo(*asked)) {
        OnBlockHit(*asked);
        // A held direction plans anew in every step, and would never get past the cell it starts from.
        if (path_ && !path_->empty()) {
            path_->pop_front();
        }
        if (std::exchange(input.releaseAfterStep, false)) {
            input.held.reset();
        }
    } else {
        input.held.reset();
        if (tap != Vector2::Zero()) {
            ServeTap(CalculateWorldPos(*camera, tap));
        }
    }
    return asked;
}

bool WalkingTest::CanStepTo(Vector2Int cell) const {
    // `Contains` comes before the delegate and the index, so both receive only cells of the grid.
    return cell != Vector2Int::Zero() && cells_.Contains(cell) && CanWalkAcross(current_, cell) &&
           cells_[cell].Walkable;
}

void WalkingTest::ServeTap(Vector3 point) {
    if (!cells_.Contains(CellUnder(point))) {
        return;
    }
    OnBlockHit(CellUnder(point));
    if (const Ref<SceneObject> effect = clickEffect_.Effect()) {
        // Switched off, moved and switched on, so an effect still showing from the last tap is
        // activated afresh at the new place.
        effect->SetActive(false);
        clickEffect_.PlaceAt(point)->SetActive(true);
    }
}

void WalkingTest::OnBlockHit(Vector2Int goal) {
    // During a step the plan starts at the cell being entered, so the actor finishes that step and
    // does not turn back between cells.
    const Vector2Int start = target_.value_or(current_);
    if (!cells_.Contains(start)) {
        return;
    }
    // Where the goal is out of reach, the way towards it is walked.
    std::vector<PathNode> nodes;
    finder_->Search(start, goal, *this, nodes);
    path_.emplace();
    for (const PathNode& node : nodes) {
        path_->push_back({node.X, node.Y});
    }
    if (!target_) {
        // From a standstill, the next step's direction then counts as a change and reaches the
        // animator.
        currentDir_ = {};
    }
}

void WalkingTest::SmoothRun(std::optional<Vector2Int> asked) {
    const int stepTime = RoundToInt(Time::kFixedDeltaTime * 1000);
    // The cap keeps the time left from turning negative when `TimePerCell` is lowered during a
    // step.
    time_ = std::min(time_ + stepTime, TimePerCell);
    if (target_) {
        if (!MoveTowards(CellToWorld(*target_), stepTime)) {
            return;
        }
        target_.reset();
        time_ = 0;
        UpdateCurrent();
        // A listener may have done anything to the walker.
        if (!IsAlive() || !path_) {
            return;
        }
    }
    // `asked` was worked out from the cell before this arrival. If it is the cell just reached,
    // the request is fulfilled, and the next direction is read from the new cell in a later step.
    if (asked == current_) {
        ChangeDir({}, false);
    } else {
        StartNextStep();
    }
}

bool WalkingTest::MoveTowards(Vector3 point, int stepTime) {
    const int timeLeft = TimePerCell - time_;
    // Takes the same share of the remaining way as of the remaining time, which keeps the speed
    // nearly even. With steps of 20 ms and 400 per cell, the first move after an arrival covers 20
    // / 380, rounded to 0.053, the next 20 / 360, and the 19th 20 / 20, which is all that is left.
    const float share = timeLeft > 0 ? static_cast<float>(stepTime) / static_cast<float>(timeLeft) : 1;
    const float rounded = static_cast<float>(RoundToInt(share * 1000)) / 1000;
    Transform& transform = GetTransform();
    const Vector3 position = rounded >= 1 ? point : Lerp(transform.Position(), point, rounded);
    transform.SetPosition(position);
    return roundeq(position, point);
}

void WalkingTest::StartNextStep() {
    // Reached at the end of a path and after `StopWalking`, once the step in progress is done.
    if (path_->empty()) {
        path_.reset();
        currentDir_ = {};
        // With a direction held the animator keeps running, since another step is expected.
        if (!input.held) {
            ChangeDir({}, false);
        }
        return;
    }
    target_ = path_->front();
    path_->pop_front();
    // The animator is given a direction only when that changes.
    const Vector2Int dir = *target_ - current_;
    // Two steps to the right send (1, 0) and then (0, 0), with `running` true both times.
    ChangeDir(std::exchange(currentDir_, dir) != dir ? dir : Vector2Int::Zero(), true);
}

void WalkingTest::UpdateCurrent() {
    current_ = CellUnder(GetTransform().Position());
    const MoveEvent event{current_, path_.has_value()};
    moved_.Emit(*this, event);
    // Read from the local event and not from `current_`, because a listener may have destroyed the
    // walker.
    const Vector2 cell = ToVector2(event.position);
    Lua::LuaManager::OnCharacterMove(cell.x, cell.y);
}

void WalkingTest::ChangeDir(Vector2Int dir, bool running) const {
    // The owner must carry an animator, as the result is used without a check.
    Engine::Animator& animator = *Owner().GetComponent<Engine::Animator>();
    animator.SetInteger("dirx", dir.x);
    animator.SetInteger("diry", dir.y);
    animator.SetBool("running", running);
}

} // namespace Quarlow::G7::Scene
