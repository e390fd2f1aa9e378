#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/render_texture.h"

namespace Quarlow::G7::Render {

/// The textures that one camera draws and other components bind to their materials. A slot is null at first,
/// and holds its texture across scenes until it is set again. Main thread only. Nothing fails.
class GlobalRenderTextures {
public:
    /// The scene at low resolution, as last rendered.
    static Ref<Engine::RenderTexture> SceneRenderTexture();
    static void SetSceneRenderTexture(Ref<Engine::RenderTexture> texture);

    static Ref<Engine::RenderTexture> DepthRenderTexture();
    static void SetDepthRenderTexture(Ref<Engine::RenderTexture> texture);

    /// The dungeon's objects, as a shadow mask.
    static Ref<Engine::RenderTexture> DungeonSceneObjectRT();
    static void SetDungeonSceneObjectRT(Ref<Engine::RenderTexture> texture);
};

} // namespace Quarlow::G7::Render
