#include "lua/registry.h"
#include "scene/objects/game_scene_manager.h"
#include "scene/objects/registration.h"

namespace Quarlow {
namespace {

using Scripting::Registry;

void BindSceneManager(Registry& registry) {
    using Manager = GameSceneManager;
    registry.Class("Quarlow.GameSceneManager")
        .Static<&Manager::SetLuaLoadSingleSceneCallBack>("SetLuaLoadSingleSceneCallBack")
        .Static<&Manager::SetLuaLoadAdditiveSceneCallBack>("SetLuaLoadAdditiveSceneCallBack")
        .Static<&Manager::SetLuaUnLoadAdditiveSceneCallBack>("SetLuaUnLoadAdditiveSceneCallBack")
        .Static<&Manager::LoadSingleScene>("LoadSingleScene")
        .Static<&Manager::LoadAdditiveScene>("LoadAdditiveScene")
        .Static<&Manager::ReleaseScene>("ReleaseScene")
        .Static<&Manager::SetSceneActive>("SetSceneActive")
        .Static<&Manager::GetActiveSceneName>("GetActiveSceneName")
        .Static<&Manager::SetSceneRootObjectActive>("SetSceneRootObjectActive")
        .Static<&Manager::GetSceneRootObject>("GetSceneRootObject")
        .Static<&Manager::GetSceneRootObjectByName>("GetSceneRootObjectByName")
        .Static<&Manager::AddBaseRootBehavior>("AddBaseRootBehavior");
}

} // namespace

void BindSceneObjects(Registry& registry) {
    BindSceneManager(registry);
}

} // namespace Quarlow
