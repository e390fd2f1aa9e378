/*
 * Puts a cached sprite on the image and holds at most one cache key at a time. Both setters go
 * through `Load`, which parks the request while there is no image, and otherwise gives the old
 * sprite back before `Fetch` asks for the new one.
 */
#include "ui/content/image_loader.h"

#include "assets/loader/sprite_buffer.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

using AssetsCache::SpriteBuffer;

Description<ImageLoader> ImageLoader::Describe() {
    return Engine::Declare<ImageLoader, Component>("Quarlow.ImageLoader");
}

void ImageLoader::SetImageSpriteSync(std::string assetBundlePath, std::string spriteName) {
    Load({std::move(assetBundlePath), std::move(spriteName), true});
}

void ImageLoader::SetImageSprite(std::string assetBundlePath, std::string spriteName) {
    Load({std::move(assetBundlePath), std::move(spriteName), false});
}

void ImageLoader::ReleaseSprite() {
    if (!bufferKey_.empty()) {
        // The exchange empties the key, so a second call, such as the one from `OnDestroy`, does
        // not give the same sprite back twice.
        SpriteBuffer::ReleaseSprite(std::exchange(bufferKey_, {}), InstanceId());
    }
}

void ImageLoader::OnWake() {
    image_ = Owner().GetComponent<Engine::UIImage>();
}

void ImageLoader::OnEnable() {
    if (deferred_) {
        // `Load` takes its request by value, so resetting `deferred_` in there does not touch the
        // one being loaded.
        Load(std::move(*deferred_));
    }
}

void ImageLoader::Load(Request request) {
    if (!image_) {
        deferred_ = std::move(request);
        return;
    }
    deferred_.reset();
    ReleaseSprite();
    if (!request.assetBundlePath.empty() && !request.spriteName.empty()) {
        Fetch(request);
        return;
    }
    image_->sprite = nullptr;
    if (!request.sync) {
        assetBundlePath_.clear();
        spriteName_.clear();
    }
}

void ImageLoader::Fetch(const Request& request) {
    assetBundlePath_ = request.assetBundlePath;
    spriteName_ = request.spriteName;
    bufferKey_ = AssetsCache::CacheKey(assetBundlePath_, spriteName_);
    // The callback holds the image and not the component, and tests it because the image may be
    // gone by the time an asynchronous sprite arrives.
    const auto show = [image = image_](Ref<Engine::Sprite> sprite, const auto&...) {
        if (image) {
            image->sprite = sprite;
        }
    };
    if (request.sync) {
        SpriteBuffer::GetSpriteSync(request.assetBundlePath, request.spriteName, show);
    } else {
        SpriteBuffer::GetSpriteAsync(InstanceId(), request.assetBundlePath, request.spriteName, show);
    }
}

} // namespace Quarlow
