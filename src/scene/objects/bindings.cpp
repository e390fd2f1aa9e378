/*
 * Publishes the scene classes to Lua under fixed names. BindSceneObjects runs three groups: scene
 * loading, the battle and yard spawners, and the data components that sit on objects. Scripts
 * depend on the strings, not on the C++ names, so a C++ rename is harmless to them while a changed
 * string is not.
 */
#include "lua/registry.h"
#include "scene/objects/battle_scene_helper.h"
#include "scene/objects/game_scene_manager.h"
#include "scene/objects/registration.h"
#include "scene/objects/scene_object_click.h"
#include "scene/objects/serialized_light_map_data.h"
#include "scene/objects/yard_scene_helper.h"

namespace Quarlow {
namespace {

using Scripting::Registry;

// All entries are static, so scripts need no instance. A callback may also be set after a load has
// begun, because the slot is read at each step.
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

// Supplies the absent position. A default argument is not part of a function pointer's type, so
// binding the creator directly would make scripts pass the position too.
template <auto Create>
Ref<SceneObject> CreateInParent(const std::string& assetBundleName, const std::string& name,
                                SceneObject& parent) {
    return Create(assetBundleName, name, parent, std::nullopt);
}

// Packs three plain numbers into the optional position: 1, 0, 2.5 becomes Vector3{1, 0, 2.5}, a
// point in the world.
template <auto Create>
Ref<SceneObject> CreateAt(const std::string& assetBundleName, const std::string& name, SceneObject& parent,
                          float posX, float posY, float posZ) {
    return Create(assetBundleName, name, parent, Vector3{posX, posY, posZ});
}

void BindSpawners(Registry& registry) {
    using Battle = BattleSceneHelper;
    auto battle = registry.Class("Quarlow.BattleSceneHelper");
    // Battle and yard bind the same DestroyListeners, so a listener lands on the object's
    // AutoRelease whichever class a script goes through.
    Common::BindBothListenerForms<DestroyListeners>(battle, "DestroyEvent");
    // Each creator is registered twice under one name; three arguments fit the first form and six
    // the second.
    battle.Static<&CreateInParent<&Battle::CreatePlayer>>("CreatePlayer")
        .Static<&CreateAt<&Battle::CreatePlayer>>("CreatePlayer")
        .Static<&CreateInParent<&Battle::CreateEffect>>("CreateEffect")
        .Static<&CreateAt<&Battle::CreateEffect>>("CreateEffect")
        .Static<&Battle::ReleaseAllAsset>("ReleaseAllAsset")
        .Static<&Battle::GetEffectCount>("GetEffectCount");

    using Yard = YardSceneHelper;
    auto yard = registry.Class("Quarlow.YardSceneHelper");
    Common::BindBothListenerForms<DestroyListeners>(yard, "DestroyEvent");
    yard.Static<&Yard::CreatePlayer>("CreatePlayer")
        .Static<&Yard::CreateEffect>("CreateEffect")
        .Static<&Yard::ReleaseAllAsset>("ReleaseAllAsset");
}

// These classes are bound by type because scripts hold their instances: a static leads from an
// object to its component, and the fields or methods then work on that.
void BindObjectData(Registry& registry) {
    using Click = G7::Scene::SceneObjectClick;
    // Script names are capitalised, unlike the declared ones: intData is IntData here.
    registry.Class<Click>("Quarlow.G7.Scene.SceneObjectClick")
        .Static<&Common::GetOwner<Click>>("GetSceneObjectClick")
        .Static("GetObjectClicksInChildren",
                [](SceneObject& object) { return object.GetComponentsInChildren<Click>(); })
        .Field<&Click::sceneName>("SceneName")
        .Field<&Click::intData>("IntData")
        .Field<&Click::intData2>("IntData2")
        .Field<&Click::stringData>("StringData");

    using LightMaps = SerializedLightMapData;
    registry.Class<LightMaps>("Quarlow.SerializedLightMapData")
        .Static<&Common::GetOwner<LightMaps>>("GetSerializedLightMapData")
        .Method<&LightMaps::StoreRendererInfo>("StoreRendererInfo")
        .Method<&LightMaps::RestoreRendererInfo>("RestoreRendererInfo")
        .Method<&LightMaps::StoreLightMapData>("StoreLightMapData")
        .Method<&LightMaps::RestoreLightMapData>("RestoreLightMapData")
        .Method("StoreBakedLight", [](LightMaps&) {}) // Scripts call it, but the content lists those lights.
        .Method<&LightMaps::DeleteBakedLight>("DeleteBakedLight");
}

} // namespace

void BindSceneObjects(Registry& registry) {
    BindSceneManager(registry);
    BindSpawners(registry);
    BindObjectData(registry);
}

} // namespace Quarlow
