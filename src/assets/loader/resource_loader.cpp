/*
 * Turns requests for assets and scenes into bundle claims, queued tasks and handles, all kept in
 * one shared `LoaderState`. A request first claims its bundle and the dependencies that the
 * manifest lists; async requests push a load task for each bundle without a record. Bundle and
 * asset tasks share one queue, while scene tasks have their own and wait there for bundles that
 * the first queue loads. The request tables hold a claim per handle, which keeps the bundles in
 * use until the handle is given back. `Init` must start the workers before queued tasks can run.
 */
#include "assets/loader/resource_loader.h"

#include "assets/loader/asset_bundle_load_task.h"
#include "assets/loader/asset_load_task.h"
#include "assets/loader/bundle_table.h"
#include "assets/loader/mirv_asset_bundle_manifest.h"
#include "assets/loader/mirv_fs_helper.h"
#include "assets/loader/scene_unload_task.h"
#include "assets/loader/task_queue.h"
#include "base/immortal.h"
#include "core/log/log.h"

#include <algorithm>

namespace Quarlow::Assets {
namespace {

using Engine::BundleManifest;

/// How many bundle and asset tasks may run at a time.
constexpr int kRoutineCount = 3;

struct AssetRequest {
    BundleClaim claim;
    std::shared_ptr<AssetLoadTask> task;
};

struct SceneRequest {
    BundleClaim claim;
    std::shared_ptr<SceneOrder> order;
};

struct LoaderState {
    MirvAssetBundleManifest manifest;
    BundleTable bundles;
    OrderedMap<LoadHandle, AssetRequest, Base::OwnHash<LoadHandle>> assetRequests;
    OrderedMap<LoadHandle, SceneRequest, Base::OwnHash<LoadHandle>> sceneRequests;
    /// The counts of scenes that have lost their handles but are not yet replaced.
    std::vector<BundleClaim> outgoingScenes;
    // Both queues keep a reference to `bundles`, so it is declared before them.
    TaskQueue assetQueue{bundles};
    TaskQueue sceneQueue{bundles};
    LoadHandle lastHandle = 0;
    /// "<flag>_", or empty.
    std::string regionPath;
};

LoaderState& State() {
    return Immortal<LoaderState>();
}

// The record enters the table before its task runs, so a second request for the same name shares
// it and pushes no second task. The result may still be unsettled.
std::shared_ptr<MirvAssetBundle> LoadAssetBundleAsync(const std::string& name) {
    LoaderState& state = State();
    std::shared_ptr<MirvAssetBundle> record = state.bundles.Find(name);
    if (!record) {
        record = state.bundles.Add(name);
        state.assetQueue.Push(std::make_shared<AssetBundleLoadTask>(record, state.bundles));
    }
    return record;
}

std::shared_ptr<MirvAssetBundle> LoadAssetBundleSync(const std::string& name) {
    BundleTable& bundles = State().bundles;
    std::shared_ptr<MirvAssetBundle> record = bundles.Find(name);
    if (!record) {
        record = bundles.Add(name);
    }
    // A record that an async request has queued but not finished is loaded here at once. A failed
    // one is settled too, so it is not tried again while it stays in the table.
    if (!record->IsSettled()) {
        AssetBundleLoadTask(record, bundles).DoSync();
    }
    return record;
}

/// Passes the bundle's dependencies and then the bundle itself to `load`, and claims them all.
BundleClaim Claim(const std::string& name, std::shared_ptr<MirvAssetBundle> (*load)(const std::string&)) {
    const std::span<const std::string* const> dependencies = State().manifest.GetAllDependencies(name);
    // Slot 0 is for the bundle itself but is filled last, so that its dependencies are loaded or
    // queued first. With two dependencies there are three slots, filled in the order 1, 2, 0.
    BundleClaim::Records records(1 + dependencies.size());
    std::ranges::transform(dependencies, records.begin() + 1,
                           [load](const std::string* other) { return load(*other); });
    records.front() = load(name);
    return BundleClaim(std::move(records));
}

std::string VariantOf(const std::string& assetBundleName, std::string_view regionFlag) {
    return ResourceLoader::ExistRegionAssetbundle(assetBundleName, regionFlag).value_or(assetBundleName);
}

void LoadManifest(ResourceLoader::InitCallBack callback) {
    auto finish = [callback = std::move(callback)](Ref<BundleManifest> manifest, LoadHandle handle,
                                                   const auto&...) {
        const bool success = static_cast<bool>(manifest);
        if (success) {
            Log::LogInfo("Asset", "Load Manifest Succeed!");
            State().manifest.Load(*manifest);
        } else {
            Log::LogError("Asset", "Load Manifest Failed!");
        }
        // The table has copied the names by now, so the manifest's bundle may go. The handle is
        // given back after a failure too, because an async request keeps its claim either way.
        ResourceLoader::ReleaseAsset(handle);
        if (callback) {
            callback(success);
        }
    };
    ResourceLoader::LoadAssetAsync<BundleManifest>(
        std::string(BundleManifest::kBundleName), std::string(BundleManifest::kAssetName), std::move(finish));
}

/// Forgets every scene handle, and gives the counts that they held.
std::vector<BundleClaim> TakeOverScenes() {
    std::vector<BundleClaim> claims;
    // The exchange empties the table first, so the old handles are void at once. Only the claims
    // are kept; a queued task still shares its order and will run.
    for (auto& [handle, request] : std::exchange(State().sceneRequests, {})) {
        claims.push_back(std::move(request.claim));
    }
    return claims;
}

// Lists an asset request under each bundle that its claim includes, so one handle can appear
// several times. Scene requests are not searched.
AssetBundleDebugInfo Describe(const MirvAssetBundle& record) {
    AssetBundleDebugInfo info{record.AssetBundleName(), record.RefCount()};
    for (const auto& [handle, request] : State().assetRequests) {
        if (request.claim.Includes(record)) {
            info.assetNames.push_back(request.task->AssetName());
            info.handers.push_back(handle);
        }
    }
    return info;
}

} // namespace

void ResourceLoader::Init(const StartRoutine& startRoutine, InitCallBack callback,
                          std::string_view regionFlag) {
    for (int i = 0; i < kRoutineCount; ++i) {
        State().assetQueue.AddWorker(startRoutine);
    }
    // A single worker makes scene loads and unloads run strictly one after another.
    State().sceneQueue.AddWorker(startRoutine);
    // Requested before the flag is set, so on a first start the manifest's bundle is looked up
    // without a region prefix.
    LoadManifest(std::move(callback));
    if (!regionFlag.empty()) {
        SetRegionFlag(regionFlag);
    }
}

// The queues go first, so that no stopped or waiting task touches a bundle after it is destroyed.
// The claims follow, and the bundles come last.
void ResourceLoader::OnDestroy() {
    LoaderState& state = State();
    state.assetQueue.Clear();
    state.sceneQueue.Clear();
    state.assetRequests.Clear();
    state.sceneRequests.Clear();
    state.outgoingScenes.clear();
    state.bundles.DestroyAll();
}

void ResourceLoader::SetRegionFlag(std::string_view regionFlag) {
    State().regionPath = std::string(regionFlag) + '_';
}

std::optional<std::string> ResourceLoader::ExistRegionAssetbundle(const std::string& assetBundleName,
                                                                  std::string_view regionFlag) {
    // For "props", a stored flag "en" gives "en_props", while "en" passed as an argument gives
    // "en/props". The argument replaces the stored flag; the two are never combined.
    const std::string prefix = regionFlag.empty() ? State().regionPath : std::string(regionFlag) + '/';
    if (prefix.empty() || !MirvFSHelper::FileExist(prefix + assetBundleName)) {
        return std::nullopt;
    }
    return prefix + assetBundleName;
}

LoadedAsset<Object> ResourceLoader::LoadAssetSync(const Engine::TypeInfo& type,
                                                  const std::string& assetBundleName,
                                                  const std::string& assetName, std::string_view regionFlag) {
    BundleClaim claim = Claim(VariantOf(assetBundleName, regionFlag), LoadAssetBundleSync);
    const LoadHandle handle = GetUniqueId();
    auto task = std::make_shared<AssetLoadTask>(assetName, type, claim, nullptr, handle);
    const Ref<Object> asset = task->DoSync();
    // Only a found asset is recorded. Otherwise the claim and the task end with this call, and the
    // returned handle is already spent.
    if (asset) {
        State().assetRequests.Add(handle, {std::move(claim), std::move(task)});
    }
    return {handle, asset};
}

LoadHandle ResourceLoader::LoadAssetAsync(const Engine::TypeInfo& type, const std::string& assetBundleName,
                                          const std::string& assetName, LoadAssetCallBack<Object> callback,
                                          std::string_view regionFlag) {
    BundleClaim claim = Claim(VariantOf(assetBundleName, regionFlag), LoadAssetBundleAsync);
    const LoadHandle handle = GetUniqueId();
    auto task = std::make_shared<AssetLoadTask>(assetName, type, claim, std::move(callback), handle);
    State().assetQueue.Push(task);
    // Pushing only queues the task, so the request is on record before the task can run. It stays
    // there even if the load fails, until the caller releases the handle.
    State().assetRequests.Add(handle, {std::move(claim), std::move(task)});
    return handle;
}

void ResourceLoader::ReleaseAsset(LoadHandle handle) {
    if (const std::optional<AssetRequest> request = State().assetRequests.Take(handle)) {
        // The queue may still hold the task, so taking the request out is not enough to silence
        // its callback. The request's own claim ends with this block.
        request->task->Disable();
    }
}

LoadHandle ResourceLoader::LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName,
                                          LoadSceneCallBack callback, UnLoadSceneCallBack unloadCallBack,
                                          Engine::LoadSceneMode mode) {
    LoaderState& state = State();
    // The name is used as given; region variants apply to assets only.
    BundleClaim claim = Claim(assetBundleName, LoadAssetBundleAsync);
    // Must come before the new request is added, or the new handle would be voided along with the
    // old ones.
    auto takenOver = mode == Engine::LoadSceneMode::Single ? TakeOverScenes() : std::vector<BundleClaim>();
    const LoadHandle handle = GetUniqueId();
    auto order =
        std::make_shared<SceneOrder>(sceneName, handle, mode, std::move(callback), std::move(unloadCallBack));
    state.sceneQueue.Push(
        std::make_shared<SceneLoadTask>(order, claim, std::move(takenOver), state.outgoingScenes));
    state.sceneRequests.Add(handle, {std::move(claim), std::move(order)});
    return handle;
}

void ResourceLoader::UnLoadSceneAsync(LoadHandle handle) {
    if (std::optional<SceneRequest> request = State().sceneRequests.Take(handle)) {
        // The claim moves on to the unload task, which keeps the bundle loaded until the scene is
        // gone. The handle is spent at once, so a second call does nothing.
        State().sceneQueue.Push(std::make_shared<SceneUnLoadTask>(request->order, std::move(request->claim)));
    }
}

// Assets and scenes draw on the same counter. The first handle is 1, so 0 never names a request
// until the counter wraps.
LoadHandle ResourceLoader::GetUniqueId() {
    return ++State().lastHandle;
}

DebugInfo ResourceLoader::GetDebugInfo() {
    // Counts tasks not yet started, bundle loads among them; running ones have already left the
    // queue.
    DebugInfo info{static_cast<int>(State().assetQueue.WaitingCount())};
    for (const auto& [name, record] : State().bundles.All()) {
        info.assetBundleInfo.push_back(Describe(*record));
    }
    return info;
}

} // namespace Quarlow::Assets
