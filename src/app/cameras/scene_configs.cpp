/*
 * Declares the limit components to the engine and tells scripts when a drag limit changes. The
 * setters of DragSceneConfig go through Change, which stores the value and then calls the script
 * callback.
 */
#include "app/cameras/scene_configs.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<BoxColiderConfig> BoxColiderConfig::Describe() {
    return Engine::Declare<BoxColiderConfig, Component>("Quarlow.BoxColiderConfig")
        .Field("borderMin", &BoxColiderConfig::borderMin)
        .Field("borderMax", &BoxColiderConfig::borderMax);
}

Description<ZoomSceneConfig> ZoomSceneConfig::Describe() {
    return Engine::Declare<ZoomSceneConfig, Component>("Quarlow.ZoomSceneConfig")
        .Field("minFOV", &ZoomSceneConfig::minFOV)
        .Field("maxFOV", &ZoomSceneConfig::maxFOV);
}

Description<DragSceneConfig> DragSceneConfig::Describe() {
    // The fields are bound to the members and not to the setters, so a value written through them
    // does not call the callback.
    return Engine::Declare<DragSceneConfig, Component>("Quarlow.DragSceneConfig")
        .Field("minX", &DragSceneConfig::minX_)
        .Field("maxX", &DragSceneConfig::maxX_)
        .Field("minY", &DragSceneConfig::minY_)
        .Field("maxY", &DragSceneConfig::maxY_)
        .Field("inertiaTime", &DragSceneConfig::inertiaTime_)
        .Field("speedScaleX", &DragSceneConfig::speedScaleX_)
        .Field("speedScaleY", &DragSceneConfig::speedScaleY_);
}

void DragSceneConfig::SetConfigChangedCallback(LuaFunction callback, LuaTable luaTable) {
    configChangedCallback_ = std::move(callback);
    luaTable_ = std::move(luaTable);
}

// The value is stored first, so the callback already reads the new one, and the change stays if
// the callback raises. Equal values are not filtered out: SetMinX(-13.6F) on a fresh component
// still calls it. The callback gets only the table, not which field changed.
void DragSceneConfig::Change(float& field, float value) {
    field = value;
    if (configChangedCallback_) {
        configChangedCallback_(luaTable_);
    }
}

} // namespace Quarlow
