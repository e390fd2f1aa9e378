#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "lua/values.h"

// Cameras that tell a script, late in the frame, that they have moved.

namespace Quarlow::G7::Camera {

class BaseSceneCamera : public Component {
public:
    static Description<BaseSceneCamera> Describe();

    /// The callback receives the table. Moves made before it was set are not reported.
    void SetTransformChangedCallback(LuaFunction callback, LuaTable luaTable);
    void ClearTransformChangedCallback() { SetTransformChangedCallback(nullptr, nullptr); }

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override { ClearTransformChangedCallback(); }

    Vector3 lastPosition_;
    LuaFunction transformChangedCallback_;
    LuaTable luaTable_;
};

class YardSceneCamera : public Component {
public:
    static Description<YardSceneCamera> Describe();

    /// The callback receives the table and the displacement since the last report, or since the camera woke.
    /// A move that the callback itself makes is not reported.
    void SetTransformChangedCallback(LuaFunction callback, LuaTable luaTable);

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override { transformChangedCallback_ = nullptr; }

    Vector3 lastPosition_;
    LuaFunction transformChangedCallback_;
    LuaTable luaTable_;
};

} // namespace Quarlow::G7::Camera
