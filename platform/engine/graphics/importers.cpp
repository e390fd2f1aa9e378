/*
 * Ties file suffixes to the code that turns their bytes into assets. An image file yields a
 * texture and a sprite over it, while an atlas document yields named sprites that share one
 * texture. The plain JSON suffixes each stand for a single asset type and need no import function
 * here.
 */
#include "engine/graphics/importers.h"

#include "base/errors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/content/asset_importer.h"
#include "engine/scene/content/content_document.h"

namespace Engine {
namespace {

/// Gives the texture, and a sprite over all of it.
void ImportImage(AssetImport& import) {
    std::optional<Image> image = Image::Decode(import.bytes);
    if (!image) {
        throw FormatError("not a whole PNG or JPEG image of a size that a texture can have");
    }
    const AssetRef<Texture2D> texture = MakeAsset<Texture2D>(std::move(*image));
    import.Add(texture);
    import.Add(MakeAsset<Sprite>(texture));
}

void ImportAtlas(AssetImport& import) {
    const ContentDocument document(import.file, import.bytes, import.assets);
    const FieldReader root = document.Root();
    const std::optional<FieldReader> texture = root.Member("texture");
    const std::optional<FieldReader> sprites = root.Member("sprites");
    // With both fields present, a count of two leaves no room for a third.
    if (!texture || !sprites || root.Members().size() != 2) {
        root.Fail("expected the fields \"texture\" and \"sprites\", and no other");
    }
    const AssetRef<Texture2D> shared = texture->CountedReference(TypeOf<Texture2D>()).As<Texture2D>();
    // The key of an entry becomes the name of its sprite. The entry's own fields then fill that
    // sprite, which already has the shared texture.
    for (const FieldReader& entry : sprites->Members()) {
        const AssetRef<Sprite> sprite = MakeAsset<Sprite>(shared);
        sprite->SetName(std::string(entry.Key()));
        import.Add(sprite);
        entry.FillAsset(*sprite);
    }
}

} // namespace

void AddGraphicsImporters() {
    for (const char* suffix : {".png", ".jpg", ".jpeg"}) {
        // One function serves the three suffixes, and both asset types it can add are listed.
        AssetImporters::Add({suffix, {&TypeOf<Texture2D>, &TypeOf<Sprite>}, ImportImage, kPackageImageLimit});
    }
    AssetImporters::Add({".atlas.json", {&TypeOf<Sprite>}, ImportAtlas});
    AssetImporters::AddJson<Texture2D>(".texture.json");
    AssetImporters::AddJson<Sprite>(".sprite.json");
    AssetImporters::AddJson<Shader>(".shader.json");
    AssetImporters::AddJson<Material>(".material.json");
    AssetImporters::AddJson<Mesh>(".mesh.json");
}

} // namespace Engine
