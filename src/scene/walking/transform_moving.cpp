/*
 * Moves an object by working out its place afresh in each frame from a recorded start, destination
 * and start time, instead of adding up steps. A request only records these; the frame callback
 * moves the object and ends the move.
 */
#include "scene/walking/transform_moving.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::Scene {
namespace {

constexpr float kArrivalDistance = 0.01F;

} // namespace

Description<TransformMoving> TransformMoving::Describe() {
    return Engine::Declare<TransformMoving, Component>("Quarlow.G7.Scene.TransformMoving")
        .Field("speed", &TransformMoving::speed_);
}

void TransformMoving::MoveTo(Vector2Int cell) {
    MoveToWorldPos(CellToWorld(cell));
}

void TransformMoving::MoveToWorldPos(Vector3 destination) {
    start_ = GetTransform().Position();
    destination_ = destination;
    startTime_ = Time::Now();
    isMoving_ = true;
}

void TransformMoving::OnFrame() {
    isMoving_ = isMoving_ && Distance(GetTransform().Position(), destination_) >= kArrivalDistance;
    if (isMoving_) {
        // At speed 1.5, two seconds put the object 3 units from its start, however many frames
        // ran. A negative speed holds it there.
        const float covered = static_cast<float>(Time::Now() - startTime_) * speed_;
        GetTransform().SetPosition(MoveTowards(start_, destination_, std::fmax(covered, 0.0F)));
    }
}

} // namespace Quarlow::G7::Scene
