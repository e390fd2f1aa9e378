#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/content/content_document.h"

namespace Engine {

/// A scene file, parsed and ready for `SceneLoader`. Its name becomes the scene's.
class SceneAsset : public Asset {
public:
    static Description<SceneAsset> Describe();

    /// The resolver must outlive the asset's use. Raises `ContentError` for a text that is no JSON.
    SceneAsset(std::string file, std::string_view text, AssetResolver& assets)
        : document_(std::move(file), text, assets) {}

    /// Builds a fresh set of the scene's root objects, as yet in no scene. Raises `ContentError`.
    std::vector<Ref<SceneObject>> Build() const;

private:
    ContentDocument document_;
};

} // namespace Engine
