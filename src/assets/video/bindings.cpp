/*
 * Exposes the video component to Lua: a script fetches it from an object, or adds it on demand,
 * then sets or clears one cue point callback.
 */
#include "assets/video/registration.h"
#include "assets/video/video_behaviour.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"

namespace Quarlow {

void BindVideo(Scripting::Registry& registry) {
    registry.Class<VideoBehaviour>("Quarlow.VideoBehaviour")
        .Static<&VideoBehaviour::Get>("Get")
        .Static<&VideoBehaviour::GetAndAdd>("GetAndAdd")
        .Method<&VideoBehaviour::SetCuePointCallback>("SetCuePointCallback")
        .Method<&VideoBehaviour::ClearCuePointCallback>("ClearCuePointCallback");
}

} // namespace Quarlow
