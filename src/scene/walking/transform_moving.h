#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Scene {

/// Moves an object in a straight line at a constant speed, whatever the navigation mesh says.
class TransformMoving final : public Component {
public:
    static Description<TransformMoving> Describe();

    void MoveTo(Vector2Int cell);
    void MoveToWorldPos(Vector3 destination);
    /// World units per second. A move under way goes on as if it had had this speed from its start.
    void SetSpeed(float speed) { speed_ = speed; }
    /// True until the frame after the arrival.
    bool IsMoving() const { return isMoving_; }

private:
    void OnFrame() override;

    float speed_ = 1.5F;
    Vector3 start_;
    Vector3 destination_;
    double startTime_ = 0;
    bool isMoving_ = false;
};

} // namespace Quarlow::G7::Scene
