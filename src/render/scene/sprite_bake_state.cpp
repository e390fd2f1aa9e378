/*
 * Declares the baking-progress asset's fields by name and makes new instances of it.
 */
#include "render/scene/sprite_bake_state.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<BakeSpritesEditorDataHolder> BakeSpritesEditorDataHolder::Describe() {
    using Self = BakeSpritesEditorDataHolder;
    return Engine::Declare<Self, Asset>("Quarlow.BakeSpritesEditorDataHolder")
        .Field("pipelineState", &Self::pipelineState)
        .Field("scenes", &Self::scenes)
        .Field("sprites", &Self::sprites)
        .Field("meshes", &Self::meshes);
}

AssetRef<BakeSpritesEditorDataHolder> BakeSpritesEditorDataHolder::Create() {
    // The member initialisers apply, so a new asset starts at ExportSprites with its lists empty.
    return Engine::MakeAsset<BakeSpritesEditorDataHolder>();
}

} // namespace Quarlow
