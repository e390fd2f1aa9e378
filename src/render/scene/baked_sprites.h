#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace Quarlow {

/// Lets a sprite receive baked light. A tool bakes onto a mesh that stands in for the sprite; the game only
/// applies the stored place in the lightmap, at the start. Saved content knows it by this spelling.
class BakedLigthingSpriteData final : public Component {
public:
    static Description<BakedLigthingSpriteData> Describe();

    /// Makes the stand-in afresh, as the child "Mesh", and hides the sprite.
    void BuildMesh();
    /// Stores the place in the lightmap that the stand-in was given, and gives it to the sprite.
    void TransferLightmapData();
    /// Destroys the stand-in, and shows the sprite.
    void Clear();
    /// For a tool to call when the sprite has changed.
    void UpdateSpriteOuterUV();

    int lightmapIndex = 0;
    /// Scale in x and y, offset in z and w.
    Vector4 lightmapScaleOffset;
    /// Left, bottom, right and top, in fractions of the sprite's texture.
    Vector4 spriteOuterUV;

private:
    void OnStart() override;

    Engine::SpriteRenderer& GetSpriteRenderer() const;
    void ApplyLightmapPlace() const;
    void DestroyStandIn();

    Ref<SceneObject> content_;
    AssetRef<Engine::Mesh> mesh_;
};

} // namespace Quarlow
