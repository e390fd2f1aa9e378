/*
 * Lets scripts switch layers on a camera and set the priority, blending, weights and field of view
 * of rig cameras. Functions take a scene object through a target type, which looks up the
 * component and settles what a missing one does: plain targets skip the work or give nil, while
 * expected ones raise if the object lacks the component but let a missing object pass.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/rig_cameras.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Camera;
using Engine::LayerMask;
using Engine::RigMixingCamera;
using Engine::RigStateDrivenCamera;
using Engine::RigVirtualCamera;

void CloseCameraLayer(Target<Camera> camera, int layer) {
    if (camera) {
        // Takes out this layer alone and leaves the others as they were, so closing a layer twice
        // changes nothing.
        camera->cullingMask = camera->cullingMask & ~LayerMask::Of(layer);
    }
}

void OpenCameraLayer(Target<Camera> camera, int layer) {
    if (camera) {
        camera->cullingMask = camera->cullingMask | LayerMask::Of(layer);
    }
}

void SetChildWeight(ExpectedTarget<RigMixingCamera> mixer, int child, int weight) {
    mixer.Call(&RigMixingCamera::SetWeight, child, static_cast<float>(weight));
}

void SetBlendDuration(ExpectedTarget<RigStateDrivenCamera> shot, float seconds) {
    shot.Write(&RigStateDrivenCamera::defaultBlendDuration, seconds);
}

// Get bears a missing component and gives nil, while SetPriority raises for it. The builder is
// returned so that callers can chain further members.
template <class Shot>
Scripting::ClassBuilder<void> BindShot(Scripting::Registry& registry, std::string_view name) {
    return registry.Class(name).Static<&ComponentOf<Target<Shot>>>("Get").Static(
        "SetPriority",
        [](ExpectedTarget<Shot> shot, int priority) { shot.Write(&Shot::priority, priority); });
}

} // namespace

void BindCameraFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.CameraStaticFunctions")
        .Static<&ComponentOf<Target<Camera>>>("Get")
        .Static<&CloseCameraLayer>("CloseCameraLayer")
        .Static<&OpenCameraLayer>("OpenCameraLayer");

    registry.Class("Quarlow.Lua.Rig.RigMixingCameraStaticFunctions")
        .Static<&SetChildWeight>("SetChildWeight");

    BindShot<RigStateDrivenCamera>(registry, "Quarlow.Lua.Rig.RigStateDrivenCameraStaticFunctions")
        .Static<&SetBlendDuration>("SetBlendDuration");

    using Shot = ExpectedTarget<RigVirtualCamera>;
    // Without an object GetFOV gives 0 and SetFOV does nothing.
    BindShot<RigVirtualCamera>(registry, "Quarlow.Lua.Rig.RigVirtualCameraStaticFunctions")
        .Static("GetFOV", [](Shot shot) { return shot.Read(&RigVirtualCamera::fieldOfView); })
        .Static("SetFOV",
                [](Shot shot, float degrees) { shot.Write(&RigVirtualCamera::fieldOfView, degrees); });
}

} // namespace Quarlow::Lua
