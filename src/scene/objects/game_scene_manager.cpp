/*
 * Carries scene loads between Lua and the ResourceLoader, and looks up the root objects of loaded
 * scenes. Each load hands over two ReportTo callbacks, one for loading and one for unloading,
 * which find their Lua function in the shared Slots at every step. The root lookups all go through
 * VisibleRoots.
 */
#include "scene/objects/game_scene_manager.h"

#include "app/lua/lua_manager.h"
#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "base/immortal.h"
#include "engine/scene/async_operation.h"
#include "scene/objects/base_root_behaviour.h"

namespace Quarlow {
namespace {

using Assets::LoadHandle;
using Assets::ResourceLoader;
using Engine::LoadSceneMode;
using Engine::Scenes;

// One function for each kind of report, shared by all loads, so setting one also affects loads
// already under way.
struct Slots {
    LuaFunction luaLoadSingleSceneCallBack;
    LuaFunction luaLoadAdditiveSceneCallBack;
    LuaFunction luaUnLoadAdditiveSceneCallBack;
};

/// A loader callback that tells whichever function the slot holds at each step.
auto ReportTo(LuaFunction Slots::*slot) {
    // Captures which slot to read, not the function in it, so a callback replaced midway takes
    // over at the next step. The trailing pack accepts the mode where the loader passes one.
    return [slot](const Engine::AsyncOperation& operation, LoadHandle handle, const std::string& /*bundle*/,
                  const std::string& sceneName, auto... /*mode*/) {
        const LuaFunction& callback = Immortal<Slots>().*slot;
        // An empty slot also skips the garbage collection below.
        if (!callback) {
            return;
        }
        callback(sceneName, operation.IsDone(), operation.Progress(), handle);
        if (operation.IsDone()) {
            Lua::LuaManager::FullGc();
        }
    };
}

bool IsHidden(const SceneObject& object) {
    // The flags are a bit set, so the mask finds this one even when others are set with it.
    return (static_cast<int>(object.HideFlags()) & static_cast<int>(Engine::HideFlags::HideInHierarchy)) != 0;
}

// Throws for a scene that is not loaded, so an empty list means a loaded scene without visible
// roots.
std::vector<Ref<SceneObject>> VisibleRoots(std::string_view sceneName) {
    const Engine::Scene scene = Scenes::Find(sceneName);
    if (!scene) {
        throw ArgumentError(Format("No scene named {0:q} is loaded.", sceneName));
    }
    std::vector<Ref<SceneObject>> roots = scene.Roots();
    // The null test comes first, because IsHidden needs a live object.
    std::erase_if(roots, [](Ref<SceneObject> root) { return !root || IsHidden(*root); });
    return roots;
}

} // namespace

void GameSceneManager::SetLuaLoadSingleSceneCallBack(LuaFunction callback) {
    Immortal<Slots>().luaLoadSingleSceneCallBack = std::move(callback);
}

void GameSceneManager::SetLuaLoadAdditiveSceneCallBack(LuaFunction callback) {
    Immortal<Slots>().luaLoadAdditiveSceneCallBack = std::move(callback);
}

void GameSceneManager::SetLuaUnLoadAdditiveSceneCallBack(LuaFunction callback) {
    Immortal<Slots>().luaUnLoadAdditiveSceneCallBack = std::move(callback);
}

LoadHandle GameSceneManager::LoadSingleScene(const std::string& assetbundleName,
                                             const std::string& sceneName) {
    // The unload callback is fixed here, since ReleaseScene passes only a handle. Single scenes
    // report their unload through the additive slot too.
    return ResourceLoader::LoadSceneAsync(
        assetbundleName, sceneName, ReportTo(&Slots::luaLoadSingleSceneCallBack),
        ReportTo(&Slots::luaUnLoadAdditiveSceneCallBack), LoadSceneMode::Single);
}

LoadHandle GameSceneManager::LoadAdditiveScene(const std::string& assetbundleName,
                                               const std::string& sceneName) {
    return ResourceLoader::LoadSceneAsync(
        assetbundleName, sceneName, ReportTo(&Slots::luaLoadAdditiveSceneCallBack),
        ReportTo(&Slots::luaUnLoadAdditiveSceneCallBack), LoadSceneMode::Additive);
}

void GameSceneManager::ReleaseScene(LoadHandle handler) {
    ResourceLoader::UnLoadSceneAsync(handler);
}

bool GameSceneManager::SetSceneActive(std::string_view sceneName) {
    // An unknown name is not an exception here, unlike in the root lookups.
    return Scenes::SetActive(Scenes::Find(sceneName));
}

std::string GameSceneManager::GetActiveSceneName() {
    return Scenes::Active().Name();
}

bool GameSceneManager::SetSceneRootObjectActive(std::string_view sceneName, bool active) {
    // The list is a copy, so callbacks that add or remove roots do not disturb the loop.
    for (const Ref<SceneObject> root : VisibleRoots(sceneName)) {
        // An earlier root's callbacks may have destroyed it.
        if (root) {
            root->SetActive(active);
        }
    }
    return true;
}

Ref<SceneObject> GameSceneManager::GetSceneRootObject(std::string_view sceneName) {
    const std::vector<Ref<SceneObject>> roots = VisibleRoots(sceneName);
    return roots.empty() ? nullptr : roots.front();
}

Ref<SceneObject> GameSceneManager::GetSceneRootObjectByName(std::string_view sceneName,
                                                            std::string_view objectName) {
    for (const Ref<SceneObject> root : VisibleRoots(sceneName)) {
        // Among roots of the same name the first in the scene's order wins.
        if (root->Name() == objectName) {
            return root;
        }
    }
    return nullptr;
}

// Neither load function does this by itself.
void GameSceneManager::AddBaseRootBehavior(SceneObject& rootObj) {
    rootObj.AddComponent<BaseRootBehaviour>();
}

} // namespace Quarlow
