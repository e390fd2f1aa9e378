/*
 * Moves an object by setting its transform directly. `FlyTo` acts once at the start, and the other
 * operations work in each frame until they report that they are done. `MoveTo` and
 * `MoveToWithHeight` compute the position afresh from the clip's time and the start that
 * `EventBehaviour` appended, whereas `MoveRelative` adds a step to wherever the object is.
 */
#include "timeline/clips/transform_event.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "timeline/clips/relative_move.h"

namespace Quarlow::G7::TimeLine {
namespace {

using Engine::FrameData;

/// Seconds. At speed 0 any distance takes for ever, and none still takes no time.
float TravelTime(float from, float to, float speed) {
    if (from == to) {
        return 0;
    }
    return speed == 0 ? kInfinity : std::fabs(to - from) / speed;
}

float Progress(const EventCall& call, float travelTime) {
    // 1.5 seconds into a travel time of 3 gives 0.5, and the cap of 1 holds the object at its
    // destination afterwards. The test for 0 avoids 0 / 0 in the clip's first frame. An infinite
    // travel time gives 0, which keeps the object at its start.
    return travelTime == 0 ? 1 : std::min(static_cast<float>(call.playable.Time()) / travelTime, 1.0F);
}

/// Straight to a cell, at height 0.
bool MoveTo(const EventCall& call, FrameData) {
    const Vector3 destination = CellToWorld(call.arguments.Cell(0));
    const float speed = call.arguments.Real(2);
    // The clip's own texts fill positions 0 to 2, so the appended x, y and z are at 3, 4 and 5,
    // and the height at 4 is passed over. A fourth text in the clip would shift them.
    const Vector3 start = FromXz({call.arguments.Real(3), call.arguments.Real(5)});

    Transform& transform = call.target->GetTransform();
    // This sees the position left by the frame before, so the frame that arrives still returns
    // false and a later one ends the move.
    if (const Vector3 now = transform.Position(); now.x == destination.x && now.z == destination.z) {
        return true;
    }
    // The slower axis sets the time for both, which keeps the path straight. From (0, 0) to (6, 2)
    // at speed 2 it is max(3, 1) = 3 seconds.
    const float travelTime =
        std::max(TravelTime(start.x, destination.x, speed), TravelTime(start.z, destination.z, speed));
    transform.SetPosition(LerpUnclamped(start, destination, Progress(call, travelTime)));
    return false;
}

/// In world units, unlike the navigation operation of this name.
void FlyTo(const EventCall& call) {
    const auto [x, z] = call.arguments.Pair(0);
    Transform& transform = call.target->GetTransform();
    transform.SetPosition({x, transform.Position().y, z});
}

bool MoveRelative(const EventCall& call, FrameData frame) {
    const RelativeMove move(call, frame);
    call.target->GetTransform().SetPosition(move.nextPosition);
    return move.done;
}

/// Each coordinate moves at the speed, and so arrives in its own time.
bool MoveToWithHeight(const EventCall& call, FrameData) {
    const Vector3 destination = call.arguments.Point(0);
    const float speed = call.arguments.Real(3);
    // Behind four texts of its own, so one position later than in `MoveTo`.
    const Vector3 start = call.arguments.Point(4);

    Transform& transform = call.target->GetTransform();
    Vector3 position = transform.Position();
    if (position.x == destination.x && position.y == destination.y && position.z == destination.z) {
        return true;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // From (0, 0, 0) to (6, 2, 0) at speed 2, the object is at (3, 2, 0) after 1.5 seconds: y
        // has arrived and x is halfway.
        const float progress = Progress(call, TravelTime(start[axis], destination[axis], speed));
        position[axis] = LerpUnclamped(start[axis], destination[axis], progress);
    }
    transform.SetPosition(position);
    return false;
}

} // namespace

Description<TransformEventClip> TransformEventClip::Describe() {
    return Engine::Declare<TransformEventClip, BaseEventClip>("Quarlow.G7.TimeLine.TransformEventClip");
}

const EventHandler& TransformEventClip::Handler() const {
    // "FlyTo" and "MoveRelative" get the appended texts as well, but read just their first two and
    // four.
    static const EventHandler kTransformEvent{
        .ops =
            {
                {"MoveTo", {{"x", "y", "speed"}, &EveryFrame<MoveTo>}},
                {"FlyTo", {{"x", "y"}, &AtOnce<FlyTo>}},
                {"MoveRelative", {{"deltax", "deltay", "speedx", "speedy"}, &EveryFrame<MoveRelative>}},
                {"MoveToWithHeight", {{"x", "y", "z", "speed"}, &EveryFrame<MoveToWithHeight>}},
            },
        .appendsStart = true};
    return kTransformEvent;
}

Description<TransformEventTrack> TransformEventTrack::Describe() {
    return Engine::Declare<TransformEventTrack, TrackAsset>("Quarlow.G7.TimeLine.TransformEventTrack");
}

} // namespace Quarlow::G7::TimeLine
