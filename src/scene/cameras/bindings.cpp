/*
 * Exposes two scene cameras to scripts, each with a static getter and methods for its
 * transform-changed callback.
 */
#include "core/events/listener_front_end.h"
#include "lua/registry.h"
#include "scene/cameras/registration.h"
#include "scene/cameras/reporting_cameras.h"

namespace Quarlow {

void BindSceneCameras(Scripting::Registry& registry) {
    using G7::Camera::BaseSceneCamera;
    using G7::Camera::YardSceneCamera;

    // The strings are the names scripts use, so a C++ method can be renamed as long as its string
    // stays. Both getters come from one template, GetOwner.
    registry.Class<BaseSceneCamera>("Quarlow.G7.Camera.BaseSceneCamera")
        .Static<&Common::GetOwner<BaseSceneCamera>>("GetBaseSceneCamera")
        .Method<&BaseSceneCamera::SetTransformChangedCallback>("SetTransformChangedCallback")
        .Method<&BaseSceneCamera::ClearTransformChangedCallback>("ClearTransformChangedCallback");

    registry.Class<YardSceneCamera>("Quarlow.G7.Camera.YardSceneCamera")
        .Static<&Common::GetOwner<YardSceneCamera>>("GetYardSceneCamera")
        .Method<&YardSceneCamera::SetTransformChangedCallback>("SetTransformChangedCallback");
}

} // namespace Quarlow
