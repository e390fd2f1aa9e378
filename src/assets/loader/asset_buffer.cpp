/*
 * Serves object templates by passing typed requests on to an `AssetCache`, whose objects are
 * copies parked under a container. The constructor makes the cache, waking publishes the instance
 * and lends its routines to `SpriteBuffer`, and starting runs the loop that answers and evicts.
 */
#include "assets/loader/asset_buffer.h"

#include "assets/loader/sprite_buffer.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::AssetsCache {
namespace {

Ref<AssetBuffer> instance;
int lastId = 0;

} // namespace

Description<AssetBuffer> AssetBuffer::Describe() {
    return Engine::Declare<AssetBuffer, Component>("Quarlow.AssetsCache.AssetBuffer")
        .Field("BufferContainer", &AssetBuffer::bufferContainer_);
}

Ref<AssetBuffer> AssetBuffer::Instance() {
    return instance;
}

int AssetBuffer::NextId() {
    // Counts before returning, so 0 stays free to mean no id in `ReleaseAsset`.
    return ++lastId;
}

AssetBuffer::AssetBuffer() {
    // Reads the container at each parking through `this`, since the field is not set yet while the
    // constructor runs.
    const auto park = [this](Object& source) -> Ref<Object> {
        return Engine::Instantiate(static_cast<SceneObject&>(source), bufferContainer_);
    };
    cache_ =
        std::make_shared<AssetCache>(AssetCache::Policy{.type = Engine::TypeOf<SceneObject>(), .park = park});
}

Ref<SceneObject> AssetBuffer::GetAssetSync(const std::string& assetBundlePath, const std::string& assetName,
                                           CallBack callback) {
    return cache_->GetSync(assetBundlePath, assetName, AssetCache::Untyped(std::move(callback)))
        .As<SceneObject>();
}

void AssetBuffer::GetAssetAsync(int id, const std::string& assetBundlePath, const std::string& assetName,
                                CallBack callback) {
    cache_->GetAsync(id, assetBundlePath, assetName, AssetCache::Untyped(std::move(callback)));
}

void AssetBuffer::ReleaseAsset(const std::string& key, int id) {
    // An id of 0 or below still gives up one use of the key, but leaves its pending callbacks in
    // place.
    cache_->Release(key, id > 0 ? std::optional(id) : std::nullopt);
}

void AssetBuffer::OnWake() {
    instance = this;
    SpriteBuffer::Init([this](Routine routine) { return StartRoutine(std::move(routine)); });
}

void AssetBuffer::OnStart() {
    StartRoutine(AssetCache::Loop(cache_));
}

} // namespace Quarlow::AssetsCache
