#pragma once

#include "assets/loader/debug_info.h"
#include "assets/loader/load_callbacks.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

#include <optional>
#include <string_view>

namespace Quarlow::Assets {

template <class T>
struct LoadedAsset {
    LoadHandle handle = 0;
    /// Null when missing; the handle is then given back already.
    Ref<T> asset;
};

/// Hands out the assets and scenes of content bundles. Main thread only.
/// A bundle, asset or scene that fails to load is an error in the app log under "Assets", as is what a
/// callback raises; a manifest that fails to load is one under "Asset".
///
/// Each request gets a handle, which keeps its bundle and the bundle's dependencies loaded until it is given
/// back; `AssetLease` does that by itself. A bundle that nothing needs is unloaded within a frame, and every
/// asset taken from it is destroyed. Giving back an unknown or spent handle does nothing.
///
///     const auto [handle, door] = ResourceLoader::LoadAssetSync<SceneObject>("props", "door");
class ResourceLoader {
public:
    using InitCallBack = std::function<void(bool success)>;

    /// Starts the queues' routines and requests the manifest; `callback` runs in a later frame, when that
    /// request has ended. Until then bundles load without their dependencies.
    static void Init(const StartRoutine& startRoutine, InitCallBack callback,
                     std::string_view regionFlag = {});
    /// Unloads every bundle, whatever its count, and drops every request without a callback.
    static void OnDestroy();
    static bool IsEditorMode() { return false; }

    /// From now on asset requests prefer the bundle "<flag>_<name>".
    static void SetRegionFlag(std::string_view regionFlag);
    /// The name of the bundle's variant, if it has one. A flag given here means "<flag>/<name>" instead.
    static std::optional<std::string> ExistRegionAssetbundle(const std::string& assetBundleName,
                                                             std::string_view regionFlag = {});

    /// A template is a `SceneObject`. Blocks for the bundles that are not yet loaded.
    template <class T>
    static LoadedAsset<T> LoadAssetSync(const std::string& assetBundleName, const std::string& assetName,
                                        std::string_view regionFlag = {}) {
        const auto [handle, asset] =
            LoadAssetSync(Engine::TypeOf<T>(), assetBundleName, assetName, regionFlag);
        return {handle, Ref<T>::FromId(asset.Id())};
    }
    static LoadedAsset<Object> LoadAssetSync(const Engine::TypeInfo& type, const std::string& assetBundleName,
                                             const std::string& assetName, std::string_view regionFlag = {});

    /// The callback runs in a later frame, and never once the handle is given back. That is due after a
    /// failure too.
    template <class T>
    static LoadHandle LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                     LoadAssetCallBack<T> callback, std::string_view regionFlag = {}) {
        auto typed = [callback = std::move(callback)](Ref<Object> asset, const auto&... request) {
            if (callback) {
                callback(Ref<T>::FromId(asset.Id()), request...);
            }
        };
        return LoadAssetAsync(Engine::TypeOf<T>(), assetBundleName, assetName, std::move(typed), regionFlag);
    }
    static LoadHandle LoadAssetAsync(const Engine::TypeInfo& type, const std::string& assetBundleName,
                                     const std::string& assetName, LoadAssetCallBack<Object> callback,
                                     std::string_view regionFlag = {});

    static void ReleaseAsset(LoadHandle handle);

    /// Scene loads and unloads run one after another, in the order of asking. One that fails is logged, and
    /// its callback never sees a finished operation. A single load makes all earlier scene handles void at
    /// once, but their bundles stay until a single load has succeeded.
    static LoadHandle LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName,
                                     LoadSceneCallBack callback, UnLoadSceneCallBack unloadCallBack,
                                     Engine::LoadSceneMode mode);
    static void UnLoadSceneAsync(LoadHandle handle);

    static LoadHandle GetUniqueId();
    static DebugInfo GetDebugInfo();
};

} // namespace Quarlow::Assets
