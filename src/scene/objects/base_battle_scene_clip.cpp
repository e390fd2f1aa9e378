/*
 * Bridges a timeline clip to Lua: the text is a declared field, and each start of the clip passes
 * it on through a global call.
 */
#include "scene/objects/base_battle_scene_clip.h"

#include "app/lua/lua_manager.h"
#include "engine/scene/declaration.h"

namespace Quarlow::G7::BaseBattleScene {

Description<BaseBattleSceneClip> BaseBattleSceneClip::Describe() {
    return Engine::Declare<BaseBattleSceneClip, BasicPlayableBehaviour>(
               "Quarlow.G7.BaseBattleScene.BaseBattleSceneClip")
        .Field("userInfo", &BaseBattleSceneClip::userInfo);
}

void BaseBattleSceneClip::OnBehaviourPlay(Engine::Playable& /*playable*/, Engine::FrameData /*frame*/) {
    Scripting::Environment& lua = Lua::LuaManager::RequireLuaEnv();
    // The empty LuaValue holds the second place, so that the text arrives as the third argument.
    lua.CallGlobal("LuaNotificationCenter.PostNotification", lua.Global("Common.n_BaseFirstSceneTimeLine"),
                   LuaValue(), userInfo);
}

} // namespace Quarlow::G7::BaseBattleScene
