/*
 * Moves pictures between textures and the screen. Both kinds of blit end in `Copy`, which reports
 * the draw to the active recorder, if there is one, and then hands the source's picture to the
 * colour target through `SetContents`.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/draw_recorder.h"

namespace Engine {
namespace {

// What the null target shows; null itself until something is drawn there.
std::shared_ptr<Picture> screen;

void Copy(Ref<Texture> source, const RenderTarget& target, const Material* material, int pass) {
    if (DrawRecorder* recorder = DrawRecorder::Active()) {
        recorder->AddBlit(source, target, material, pass);
    }
    // The material and pass reach the recorder alone. A null source leaves the target with a null
    // picture.
    Graphics::SetContents(target.color, source ? source->Contents() : nullptr);
}

} // namespace

void Graphics::Blit(Ref<Texture> source, Ref<RenderTexture> destination) {
    Copy(source, {destination, destination}, nullptr, kAllPasses);
}

void Graphics::Blit(Ref<Texture> source, Ref<RenderTexture> destination, const Material& material, int pass) {
    Copy(source, {destination, destination}, &material, pass);
}

void Graphics::BlitOnto(Ref<Texture> source, const RenderTarget& target, const Material& material, int pass) {
    Copy(source, target, &material, pass);
}

std::shared_ptr<Picture> Graphics::Contents(Ref<RenderTexture> target) {
    return target ? target->Contents() : screen;
}

void Graphics::SetContents(Ref<RenderTexture> target, std::shared_ptr<Picture> picture) {
    if (target) {
        target->SetContents(std::move(picture));
    } else {
        screen = std::move(picture);
    }
}

} // namespace Engine
