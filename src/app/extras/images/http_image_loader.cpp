#include "app/extras/images/http_image_loader.h"

#include "app/extras/images/image_loader_helper.h"
#include "base/immortal.h"
#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/canvas/ui_image.h"

namespace Quarlow::G7::Platform {
namespace {

ImageLoaderHelper& Helper() {
    return Immortal<ImageLoaderHelper>();
}

} // namespace

Description<HttpImageLoader> HttpImageLoader::Describe() {
    return Engine::Declare<HttpImageLoader, Component>("Quarlow.G7.Platform.HttpImageLoader");
}

HttpImageLoader::~HttpImageLoader() {
    for (const std::string& url : usedUrls_) {
        Helper().Release(url);
    }
}

void HttpImageLoader::SetUrl(std::string url) {
    url_ = std::move(url);
    SetImage(this, url_);
}

Task<> HttpImageLoader::SetImage(Ref<HttpImageLoader> loader, std::string url) {
    const ImageTask load = Helper().Load(url);
    if (!loader->usedUrls_.insert(url).second) {
        Helper().Release(url); // It counts as one user, however often it asks.
    }
    try {
        const std::optional<std::string> bytes = co_await load;
        if (loader && loader->url_ == url && bytes && !bytes->empty()) {
            loader->Show(*bytes);
        }
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "error loading image from {0}:\n {1}", url, error);
    }
}

void HttpImageLoader::Show(std::string_view bytes) {
    const Ref<Engine::UIImage> image = Owner().GetComponent<Engine::UIImage>();
    if (!image) {
        return;
    }
    const AssetRef<Engine::Texture2D> texture = Engine::MakeAsset<Engine::Texture2D>();
    if (!texture->LoadImage(bytes)) {
        Log::LogError(kNoticeLogTag, "error loading image from " + url_);
    }
    image->sprite = Engine::MakeAsset<Engine::Sprite>(texture);
    Engine::Destroy(std::exchange(texture_, texture));
    Engine::Destroy(std::exchange(sprite_, image->sprite));
}

} // namespace Quarlow::G7::Platform
