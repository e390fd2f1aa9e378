#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "lua/values.h"

// Limits that a scene states and that its scripts apply.

namespace Quarlow {

/// A border rectangle. Content and scripts know it by this spelling.
class BoxColiderConfig : public Component {
public:
    static Description<BoxColiderConfig> Describe();

    Vector2 borderMin;
    Vector2 borderMax;
};

/// The bounds of the field of view, in degrees.
class ZoomSceneConfig : public Component {
public:
    static Description<ZoomSceneConfig> Describe();

    float minFOV = 1;
    float maxFOV = 60;
};

/// How far and how fast the camera may be dragged. Every setter calls the change callback, and passes on
/// what that raises.
class DragSceneConfig : public Component {
public:
    static Description<DragSceneConfig> Describe();

    /// The callback receives the table; null switches it off.
    void SetConfigChangedCallback(LuaFunction callback, LuaTable luaTable);

    float MinX() const { return minX_; }
    void SetMinX(float value) { Change(minX_, value); }
    float MaxX() const { return maxX_; }
    void SetMaxX(float value) { Change(maxX_, value); }
    float MinY() const { return minY_; }
    void SetMinY(float value) { Change(minY_, value); }
    float MaxY() const { return maxY_; }
    void SetMaxY(float value) { Change(maxY_, value); }
    float InertiaTime() const { return inertiaTime_; }
    void SetInertiaTime(float value) { Change(inertiaTime_, value); }
    float SpeedScaleX() const { return speedScaleX_; }
    void SetSpeedScaleX(float value) { Change(speedScaleX_, value); }
    float SpeedScaleY() const { return speedScaleY_; }
    void SetSpeedScaleY(float value) { Change(speedScaleY_, value); }

private:
    void OnDestroy() override { configChangedCallback_ = nullptr; }
    void Change(float& field, float value);

    float minX_ = -13.6F;
    float maxX_ = 13.5F;
    float minY_ = -6.6F;
    float maxY_ = 6.5F;
    float inertiaTime_ = 1;
    float speedScaleX_ = 0.2F;
    float speedScaleY_ = 1;
    LuaFunction configChangedCallback_;
    LuaTable luaTable_;
};

} // namespace Quarlow
