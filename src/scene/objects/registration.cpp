#include "scene/objects/registration.h"

#include "scene/objects/auto_release.h"
#include "scene/objects/base_root_behaviour.h"
#include "scene/objects/game_scene_manager.h"

namespace Quarlow {

void RegisterSceneObjectTypes() {
    Engine::RegisterType<AutoRelease, BaseRootBehaviour>();
}

void ShutDownSceneObjects() {
    GameSceneManager::SetLuaLoadSingleSceneCallBack(nullptr);
    GameSceneManager::SetLuaLoadAdditiveSceneCallBack(nullptr);
    GameSceneManager::SetLuaUnLoadAdditiveSceneCallBack(nullptr);
}

} // namespace Quarlow
