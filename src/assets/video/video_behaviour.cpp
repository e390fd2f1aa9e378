/*
 * Relays the cue point signal of the movie player on the same object to a Lua function, holding
 * one connection at a time in `cuePoints_`.
 */
#include "assets/video/video_behaviour.h"

#include "engine/media/movie_player.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

Description<VideoBehaviour> VideoBehaviour::Describe() {
    return Engine::Declare<VideoBehaviour, Component>("Quarlow.VideoBehaviour");
}

Ref<VideoBehaviour> VideoBehaviour::Get(const SceneObject& object) {
    return object.GetComponent<VideoBehaviour>();
}

Ref<VideoBehaviour> VideoBehaviour::GetAndAdd(SceneObject& object) {
    return object.GetOrAddComponent<VideoBehaviour>();
}

void VideoBehaviour::SetCuePointCallback(LuaTable luaTable, OnCuePointCallback callback) {
    if (const auto movie = Owner().GetComponent<Engine::MoviePlayer>()) {
        // An empty callback still takes the place of the earlier one, and cue points then pass
        // without a call. `self` is tested when the signal fires, not when it is connected.
        cuePoints_ = movie->cuePointReached.Connect([self = Ref(this), luaTable, callback] {
            if (self && callback) {
                callback(luaTable);
            }
        });
    }
}

} // namespace Quarlow
