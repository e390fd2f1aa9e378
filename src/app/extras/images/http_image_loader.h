#pragma once

#include "base/async/task.h"
#include "core/vocabulary.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

#include <set>
#include <string>

namespace Quarlow::G7::Platform {

/// Shows a web image in the UI image of its object, active or not. Until the image has arrived, and when it
/// never does, the former one stays. It is decoded on the pool, within the budget of images from servers.
class HttpImageLoader final : public Component {
public:
    static Description<HttpImageLoader> Describe();

    ~HttpImageLoader() override;

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

private:
    static Task<> SetImage(Ref<HttpImageLoader> loader, std::string url);

    /// Absent for an image that could not be decoded.
    void Show(std::optional<Engine::Image> image);

    std::string url_;
    /// Every address that it was given. It stays their user, so that a download which it has turned away from
    /// still reaches the cache.
    std::set<std::string> usedUrls_;
    AssetRef<Engine::Texture2D> texture_;
    AssetRef<Engine::Sprite> sprite_;
};

} // namespace Quarlow::G7::Platform
