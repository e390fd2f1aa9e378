/*
 * Shows images from outside the game's assets on a `UIImage`. The helper finds or adds the loader
 * of an object, and files and bytes are decoded into a texture that ends in `SetImage`. The loader
 * keeps that texture and the sprite made from it, and destroys both when another image replaces
 * them.
 */
#include "app/extras/images/external_image_loader.h"

#include "base/files.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "web/answer_limit.h"

namespace Quarlow::Tools {
namespace {

using Engine::Texture2D;
using Engine::UIImage;

AssetRef<Texture2D> Decode(std::string_view bytes) {
    const AssetRef<Texture2D> texture = Engine::MakeAsset<Texture2D>();
    return texture->LoadImage(bytes) ? texture : nullptr;
}

/// Absent when there is no plain file. One in the data folder is read from there, through no link that leads
/// out of it, which raises; no image is larger than an answer from the web.
std::optional<std::string> ReadImage(const std::string& path) {
    return ReadFileBelow(Engine::Application::PersistentDataPath(), path,
                         {.refusedAsAbsent = true, .limit = static_cast<std::uint64_t>(Web::AnswerLimit())});
}

} // namespace

Description<ExternalImageLoader> ExternalImageLoader::Describe() {
    return Engine::Declare<ExternalImageLoader, Component>("Quarlow.Tools.ExternalImageLoader");
}

void ExternalImageLoader::SetImage(Texture2D& texture) {
    const Ref<UIImage> image = Owner().GetComponent<UIImage>();
    if (!image) {
        return;
    }
    // A texture that is already shown keeps its sprite. For another one the old pair is destroyed
    // first, so a texture handed in belongs to the loader from here on.
    if (texture_.Get() != &texture) {
        Clean();
        texture_ = &texture;
    }
    if (!sprite_) {
        sprite_ = Engine::MakeAsset<Engine::Sprite>(texture_);
    }
    image->sprite = sprite_;
}

void ExternalImageLoader::SetImage(std::string_view bytes) {
    // Checked before decoding: without an image the other overload would return early, and nothing
    // would hold the new texture.
    if (!Owner().GetComponent<UIImage>()) {
        return;
    }
    Clean();
    if (const AssetRef<Texture2D> texture = Decode(bytes)) {
        SetImage(*texture);
    }
}

void ExternalImageLoader::Clean() {
    // The members are null afterwards, which is what makes `SetImage` build a new sprite.
    Engine::Destroy(std::exchange(texture_, nullptr));
    Engine::Destroy(std::exchange(sprite_, nullptr));
}

void ExternalImageLoaderHelper::LoadTexture(SceneObject& object, Texture2D& texture) {
    object.GetOrAddComponent<ExternalImageLoader>().SetImage(texture);
}

void ExternalImageLoaderHelper::LoadBytes(SceneObject& object, std::string_view bytes) {
    object.GetOrAddComponent<ExternalImageLoader>().SetImage(bytes);
}

void ExternalImageLoaderHelper::LoadFile(SceneObject& object, const std::string& path) {
    // When the file is absent, the object gets no loader and its image stays as it was.
    if (const std::optional<std::string> bytes = ReadImage(path)) {
        LoadBytes(object, *bytes);
    }
}

AssetRef<Texture2D> ExternalImageLoaderHelper::GetTexture(const std::string& path) {
    const std::optional<std::string> bytes = ReadImage(path);
    // No loader keeps this texture, so it is left to the caller. Null stands both for an absent
    // file and for bytes that are no image.
    return bytes ? Decode(*bytes) : nullptr;
}

} // namespace Quarlow::Tools
