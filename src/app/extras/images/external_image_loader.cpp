#include "app/extras/images/external_image_loader.h"

#include "base/files.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/canvas/ui_image.h"

namespace Quarlow::Tools {
namespace {

using Engine::Texture2D;
using Engine::UIImage;

AssetRef<Texture2D> Decode(std::string_view bytes) {
    const AssetRef<Texture2D> texture = Engine::MakeAsset<Texture2D>();
    return texture->LoadImage(bytes) ? texture : nullptr;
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
    if (!Owner().GetComponent<UIImage>()) {
        return;
    }
    Clean();
    if (const AssetRef<Texture2D> texture = Decode(bytes)) {
        SetImage(*texture);
    }
}

void ExternalImageLoader::Clean() {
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
    if (IsFile(path)) {
        LoadBytes(object, ReadFile(path));
    }
}

AssetRef<Texture2D> ExternalImageLoaderHelper::GetTexture(const std::string& path) {
    return IsFile(path) ? Decode(ReadFile(path)) : nullptr;
}

} // namespace Quarlow::Tools
