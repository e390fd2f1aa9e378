#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

#include <string_view>

namespace Quarlow::Tools {

/// Shows a texture, or the bytes of an image file, in the UI image of its object; without one it does
/// nothing. It owns what it shows, also a texture that it was given, and destroys that when it shows another
/// or ends.
class ExternalImageLoader final : public Component {
public:
    static Description<ExternalImageLoader> Describe();

    void SetImage(Engine::Texture2D& texture);
    /// Bytes that are no image leave it showing nothing.
    void SetImage(std::string_view bytes);
    void Clean();

private:
    void OnDestroy() override { Clean(); }

    AssetRef<Engine::Texture2D> texture_;
    AssetRef<Engine::Sprite> sprite_;
};

/// The same by scene object, which gets a loader if it has none.
class ExternalImageLoaderHelper {
public:
    static void LoadTexture(SceneObject& object, Engine::Texture2D& texture);
    static void LoadBytes(SceneObject& object, std::string_view bytes);
    /// Does nothing when there is no such file.
    static void LoadFile(SceneObject& object, const std::string& path);
    /// Null when there is no such file, or it is no image.
    static AssetRef<Engine::Texture2D> GetTexture(const std::string& path);
};

} // namespace Quarlow::Tools
