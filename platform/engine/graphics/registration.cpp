#include "engine/graphics/registration.h"

#include "engine/graphics/importers.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

void RegisterGraphicsTypes() {
    RegisterType<Texture, Texture2D, RenderTexture, Sprite, Shader, Material, Mesh>();
    RegisterType<Camera, MeshFilter, Renderer, MeshRenderer, SpriteRenderer>();
    AddGraphicsImporters();
}

void AddGraphicsSteps() {
    FrameLoop::AddStep(FramePhase::Cameras, Rendering::RenderFrame);
    FrameLoop::AddStep(FramePhase::Cameras, ScreenCapture::WriteRequestedFiles);
    FrameLoop::AddStep(FramePhase::Cameras, TexturePool::DropIdle);
}

} // namespace Engine
