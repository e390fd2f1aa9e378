/*
 * Keeps a stack of live recorders and fills in a `Draw` for each blit or renderer reported to the
 * newest. Both kinds start from `Describe`, which takes the target, the globals and the material's
 * values, and then add their own.
 */
#include "engine/graphics/draw_recorder.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace Engine {
namespace {

std::vector<DrawRecorder*> recorders;

Draw Describe(const RenderTarget& target, const Material* material) {
    Draw draw{.colorTarget = target.color, .depthTarget = target.depth, .globals = Shader::Globals()};
    if (material) {
        draw.shader = material->GetShader() ? material->GetShader()->Name() : "";
        draw.values = *material;
    }
    return draw;
}

} // namespace

DrawRecorder::DrawRecorder() {
    recorders.push_back(this);
}

DrawRecorder::~DrawRecorder() {
    // Found by address, so recorders may end in any order; the newest one left becomes active.
    std::erase(recorders, this);
}

DrawRecorder* DrawRecorder::Active() {
    return recorders.empty() ? nullptr : recorders.back();
}

void DrawRecorder::AddBlit(Ref<Texture> source, const RenderTarget& target, const Material* material,
                           int pass) {
    Draw& draw = blits.emplace_back(Describe(target, material));
    draw.pass = pass;
    draw.source = source;
    // Set after the material's values, so that the source replaces the material's own main
    // texture.
    draw.values.SetMainTexture(source);
}

void DrawRecorder::AddRenderer(Camera& camera, Renderer& renderer, const RenderTarget& target) {
    Draw& draw = renderers.emplace_back(Describe(target, renderer.SharedMaterial().Get()));
    draw.values.Override(renderer.propertyBlock);
    draw.camera = camera;
    draw.renderer = renderer;
}

} // namespace Engine
