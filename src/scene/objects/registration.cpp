/*
 * Makes the component types known to the engine at the start, and at the end lets go of the Lua
 * functions and the loaded templates.
 */
#include "scene/objects/registration.h"

#include "scene/objects/auto_release.h"
#include "scene/objects/base_battle_scene_clip.h"
#include "scene/objects/base_root_behaviour.h"
#include "scene/objects/battle_scene_helper.h"
#include "scene/objects/effect_auto_destroy.h"
#include "scene/objects/game_scene_manager.h"
#include "scene/objects/scene_object_click.h"
#include "scene/objects/serialized_light_map_data.h"
#include "scene/objects/yard_scene_helper.h"

namespace Quarlow {

void RegisterSceneObjectTypes() {
    // Each type listed here brings its own Describe.
    Engine::RegisterType<AutoRelease, BaseRootBehaviour, EffectAutoDestroy>();
    Engine::RegisterType<G7::Scene::SceneObjectClick, SerializedLightMapData,
                         G7::BaseBattleScene::BaseBattleSceneClip>();
}

void ShutDownSceneObjects() {
    // The slots outlive any single scene or load, so they are emptied here to stop holding Lua
    // functions.
    GameSceneManager::SetLuaLoadSingleSceneCallBack(nullptr);
    GameSceneManager::SetLuaLoadAdditiveSceneCallBack(nullptr);
    GameSceneManager::SetLuaUnLoadAdditiveSceneCallBack(nullptr);
    BattleSceneHelper::ReleaseAllAsset();
    YardSceneHelper::ReleaseAllAsset();
}

} // namespace Quarlow
