#pragma once

#include "base/signal.h"
#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "lua/values.h"

namespace Quarlow {

/// Tells a script of the cue points of the movie player on its object.
class VideoBehaviour final : public Component {
public:
    /// Takes the script's table, and nothing about the cue point.
    using OnCuePointCallback = LuaFunction;

    static Description<VideoBehaviour> Describe();

    static Ref<VideoBehaviour> Get(const SceneObject& object);
    static Ref<VideoBehaviour> GetAndAdd(SceneObject& object);

    /// Replaces the earlier one. Does nothing on an object without a movie player.
    void SetCuePointCallback(LuaTable luaTable, OnCuePointCallback callback);
    void ClearCuePointCallback() { cuePoints_.Disconnect(); }

private:
    ScopedConnection cuePoints_;
};

} // namespace Quarlow
