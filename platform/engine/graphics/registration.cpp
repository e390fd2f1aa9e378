/*
 * Connects graphics to the rest of the engine. One function registers the types and importers, the
 * other adds the work of each frame: particles advance in their own phase, and the camera phase
 * gets three steps.
 */
#include "engine/graphics/registration.h"

#include "engine/graphics/camera_attachments.h"
#include "engine/graphics/camera_profile.h"
#include "engine/graphics/importers.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particle_system_renderer.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/rig_cameras.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

void RegisterGraphicsTypes() {
    RegisterType<Texture, Texture2D, RenderTexture, Sprite, Shader, Material, Mesh>();
    // Base types are listed ahead of those derived from them, here Renderer before MeshRenderer.
    RegisterType<Camera, MeshFilter, Renderer, MeshRenderer, SpriteRenderer>();
    RegisterType<ParticleSystem, ParticleSystemRenderer, Light, SceneLighting>();
    RegisterType<CameraSkybox, FlareLayer, CloudCamera, CameraProfile, CameraProfileBehaviour>();
    RegisterType<RigCamera, RigVirtualCamera, RigStateDrivenCamera, RigMixingCamera>();
    AddGraphicsImporters();
}

void AddGraphicsSteps() {
    FrameLoop::AddStep(FramePhase::Particles, ParticleSystem::AdvanceAll);
    // Added in the order in which they build on each other: render the frame, write the requested
    // captures, then drop idle textures.
    FrameLoop::AddStep(FramePhase::Cameras, Rendering::RenderFrame);
    FrameLoop::AddStep(FramePhase::Cameras, ScreenCapture::WriteRequestedFiles);
    FrameLoop::AddStep(FramePhase::Cameras, TexturePool::DropIdle);
}

} // namespace Engine
