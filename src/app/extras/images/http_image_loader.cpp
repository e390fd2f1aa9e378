/*
 * Setting an address starts a coroutine that fetches the bytes through one download table, has
 * them decoded on the pool, and puts the result in the object's UI image. The component may end,
 * or be given another address, while the coroutine waits, so it checks for both after the download
 * and again after the decode.
 */
#include "app/extras/images/http_image_loader.h"

#include "app/extras/images/image_loader_helper.h"
#include "app/extras/images/server_image_decoder.h"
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

// Gives back the one use per address that `SetImage` kept. Where this loader was the last user, a
// download still under way is cancelled.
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
    // With no other loader on the address, a second request takes the count from 1 to 2 and the
    // release takes it back to 1, so it never ends the shared download.
    if (!loader->usedUrls_.insert(url).second) {
        Helper().Release(url); // It counts as one user, however often it asks.
    }
    try {
        const std::optional<std::string> bytes = co_await load;
        if (!loader || loader->url_ != url || !bytes || bytes->empty() ||
            !loader->Owner().GetComponent<Engine::UIImage>()) {
            co_return;
        }
        const Task<std::optional<Engine::Image>> decoding = DecodeServerImage(url, *bytes);
        std::optional<Engine::Image> image = co_await decoding;
        // The address may also have changed during the decode, and a late result must not replace
        // the newer picture.
        if (loader && loader->url_ == url) {
            loader->Show(std::move(image));
        }
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "error loading image from {0:q}:\n {1}", url, error);
    }
}

void HttpImageLoader::Show(std::optional<Engine::Image> image) {
    const Ref<Engine::UIImage> uiImage = Owner().GetComponent<Engine::UIImage>();
    if (!uiImage) {
        return;
    }
    // An image that could not be decoded shows as the texture that it would have gone into.
    const AssetRef<Engine::Texture2D> texture = image
                                                    ? Engine::MakeAsset<Engine::Texture2D>(std::move(*image))
                                                    : Engine::MakeAsset<Engine::Texture2D>();
    // The UI image gets the new sprite before the former sprite and texture are destroyed, so it
    // is not left pointing at a destroyed one.
    uiImage->sprite = Engine::MakeAsset<Engine::Sprite>(texture);
    Engine::Destroy(std::exchange(texture_, texture));
    Engine::Destroy(std::exchange(sprite_, uiImage->sprite));
}

} // namespace Quarlow::G7::Platform
