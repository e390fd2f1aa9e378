/*
 * Moves a camera's projection matrix step by step towards that of the other projection kind.
 * StartChange works out the goal and enables the component, OnFrame closes the gap, and disabling
 * hands the camera back its own projection, which by then is the new kind.
 */
#include "render/scene/projection_lerp.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Quarlow::Render::CameraUtility {

Description<ProjectionLerp> ProjectionLerp::Describe() {
    return Engine::Declare<ProjectionLerp, Component>("Quarlow.Render.CameraUtility.ProjectionLerp")
        .Field("lerpTime", &ProjectionLerp::lerpTime)
        .Field("camera", &ProjectionLerp::camera);
}

void ProjectionLerp::StartChange() {
    // On an inactive object, disabling ends a change without a call of `OnDisable`.
    if ((isChanging_ && Enabled()) || !camera) {
        return;
    }
    isChanging_ = true;
    currentTime_ = 0;
    SetEnabled(true);

    // The goal is read by really switching the camera and resetting its matrix; putting the shown
    // matrix back afterwards avoids a visible jump.
    const Matrix4x4 shown = camera->ProjectionMatrix();
    camera->orthographic = !camera->orthographic;
    camera->ResetProjectionMatrix();
    destMatrix_ = camera->ProjectionMatrix();
    camera->SetProjectionMatrix(shown);
}

void ProjectionLerp::OnFrame() {
    // A lerpTime of 0 ends here on the first frame, before the division below.
    if (!isChanging_ || !camera || currentTime_ >= lerpTime) {
        SetEnabled(false);
        return;
    }
    currentTime_ += Time::DeltaTime();
    const float progress = std::min(currentTime_ / lerpTime, 1.0F);
    // The share of the gap that is left, not of the whole way.
    const float share = camera->orthographic ? std::sqrt(progress) : progress * progress;

    Matrix4x4 matrix = camera->ProjectionMatrix();
    for (int row = 0; row < 4; ++row) {
        matrix.SetRow(row, Lerp(matrix.Row(row), destMatrix_.Row(row), share));
    }
    camera->SetProjectionMatrix(matrix);
}

void ProjectionLerp::OnDisable() {
    isChanging_ = false;
    if (camera) {
        camera->ResetProjectionMatrix();
    }
}

} // namespace Quarlow::Render::CameraUtility
