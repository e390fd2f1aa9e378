/*
 * Offers one shared `AssetCache` for sprites through typed static calls. Each request wraps its
 * callback with `Untyped` and passes it on, so counting, loading and answering are all the cache's
 * work. `Init` starts the cache's loop.
 */
#include "assets/loader/sprite_buffer.h"

#include "base/immortal.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"

namespace Quarlow::AssetsCache {
namespace {

// `cachesMissing` makes a sprite that was not found a cached result too.
struct SpriteCache {
    const std::shared_ptr<AssetCache> cache = std::make_shared<AssetCache>(
        AssetCache::Policy{.type = Engine::TypeOf<Engine::Sprite>(), .cachesMissing = true});
};

const std::shared_ptr<AssetCache>& Cache() {
    return Immortal<SpriteCache>().cache;
}

} // namespace

void SpriteBuffer::Init(const Assets::StartRoutine& startRoutine) {
    // The loop gets the shared pointer itself, not a bare reference to the cache.
    startRoutine(AssetCache::Loop(Cache()));
}

void SpriteBuffer::GetSpriteSync(const std::string& assetBundlePath, const std::string& spriteName,
                                 CallBack callback) {
    Cache()->GetSync(assetBundlePath, spriteName, AssetCache::Untyped(std::move(callback)));
}

void SpriteBuffer::GetSpriteAsync(int id, const std::string& assetBundlePath, const std::string& spriteName,
                                  CallBack callback) {
    Cache()->GetAsync(id, assetBundlePath, spriteName, AssetCache::Untyped(std::move(callback)));
}

void SpriteBuffer::ReleaseSprite(const std::string& key, int id) {
    Cache()->Release(key, id);
}

} // namespace Quarlow::AssetsCache
