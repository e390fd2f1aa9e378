/*
 * Compares a camera's position with the last one noted, late in each frame, and calls a script
 * function when they differ. The two classes note the position at different moments, which decides
 * which moves are reported: `BaseSceneCamera` does it before the call, `YardSceneCamera` after it.
 */
#include "scene/cameras/reporting_cameras.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Camera {

Description<BaseSceneCamera> BaseSceneCamera::Describe() {
    return Engine::Declare<BaseSceneCamera, Component>("Quarlow.G7.Camera.BaseSceneCamera");
}

void BaseSceneCamera::SetTransformChangedCallback(LuaFunction callback, LuaTable luaTable) {
    transformChangedCallback_ = std::move(callback);
    luaTable_ = std::move(luaTable);
}

void BaseSceneCamera::OnWake() {
    lastPosition_ = GetTransform().Position();
}

void BaseSceneCamera::OnLateFrame() {
    const Vector3 position = GetTransform().Position();
    if (position == lastPosition_) {
        return;
    }
    // Noted even without a callback. As this comes before the call, a move that the callback makes
    // is reported on the next frame.
    lastPosition_ = position;
    if (transformChangedCallback_) {
        transformChangedCallback_(luaTable_);
    }
}

Description<YardSceneCamera> YardSceneCamera::Describe() {
    return Engine::Declare<YardSceneCamera, Component>("Quarlow.G7.Camera.YardSceneCamera");
}

void YardSceneCamera::SetTransformChangedCallback(LuaFunction callback, LuaTable luaTable) {
    transformChangedCallback_ = std::move(callback);
    luaTable_ = std::move(luaTable);
}

void YardSceneCamera::OnWake() {
    lastPosition_ = GetTransform().Position();
}

void YardSceneCamera::OnLateFrame() {
    const Vector3 position = GetTransform().Position();
    // Without a callback `lastPosition_` stays put, so moves add up: 1 and then 2 units along an
    // axis are later reported as 3.
    if (!transformChangedCallback_ || position == lastPosition_) {
        return;
    }
    transformChangedCallback_(luaTable_, position - lastPosition_);
    // The callback may destroy this component, and its members must not be touched after that.
    if (IsAlive()) {
        lastPosition_ = GetTransform().Position();
    }
}

} // namespace Quarlow::G7::Camera
