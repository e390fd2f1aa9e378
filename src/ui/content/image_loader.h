#pragma once

#include "assets/loader/load_callbacks.h"
#include "engine/toolkit/canvas/ui_image.h"

#include <optional>
#include <string>

namespace Quarlow {

/// Shows a sprite of the sprite cache on its object's image, and holds that one sprite in the cache.
class ImageLoader : public Component {
public:
    static Description<ImageLoader> Describe();

    /// An empty name or a missing sprite clears the image. Before the component has woken, the last request
    /// is kept until it is enabled.
    void SetImageSpriteSync(std::string assetBundlePath, std::string spriteName);
    void SetImageSprite(std::string assetBundlePath, std::string spriteName);
    void ReleaseSprite();

    /// Of the last request. An empty synchronous one does not count.
    const std::string& SpriteAssetBundlePath() const { return assetBundlePath_; }
    const std::string& SpriteName() const { return spriteName_; }
    /// Always 0, since the sprite's handle is the cache's.
    Assets::LoadHandle SpriteLoadHandler() const { return 0; }
    Assets::LoadHandle SpriteCachedHandler() const { return 0; }

private:
    struct Request {
        std::string assetBundlePath;
        std::string spriteName;
        bool sync = false;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override { ReleaseSprite(); }

    void Load(Request request);
    void Fetch(const Request& request);

    Ref<Engine::UIImage> image_;
    std::string assetBundlePath_;
    std::string spriteName_;
    /// Empty while nothing is held.
    std::string bufferKey_;
    std::optional<Request> deferred_;
};

} // namespace Quarlow
