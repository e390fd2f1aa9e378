/*
 * Supplies the fixture, probes and matcher that the graphics tests share. The fixture builds
 * cameras, sprites and textures at one pixel to a unit, so that a test can write a scene as rows
 * of letters and read the rendered picture back the same way. Both directions go through one
 * palette and flip the rows, as images count y from the bottom.
 */
#pragma once

#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Engine {

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.ToString() << " against " << expected.ToString();
    // A distance that is NaN compares false, so a broken result fails and cannot pass as near.
    return (arg - expected).Magnitude() < 1e-3F;
}

/// Runs whatever a test gives it in each render callback.
struct RenderProbe : Component, CameraListener, RendererListener {
    static Description<RenderProbe> Describe() { return Declare<RenderProbe, Component>("Test.RenderProbe"); }

    void OnPreRender() override { preRender(); }
    void OnPostRender() override { postRender(); }
    void OnWillRenderObject(Camera& camera) override { willRender(camera); }

    // The defaults do nothing, so a test sets just the callbacks it cares about.
    std::function<void()> preRender = [] {};
    std::function<void()> postRender = [] {};
    std::function<void(Camera&)> willRender = [](Camera&) {};
};

struct FilterProbe : Component, ImageFilter {
    static Description<FilterProbe> Describe() { return Declare<FilterProbe, Component>("Test.FilterProbe"); }

    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        filter(source, destination);
    }

    // Has no default: calling an empty std::function throws std::bad_function_call, so an enabled
    // probe needs its filter set before the camera renders.
    std::function<void(Ref<RenderTexture>, Ref<RenderTexture>)> filter;
};

class GraphicsTest : public Testing::EngineTest {
public:
    static AssetRef<RenderTexture> MakeTarget(int width, int height) {
        return MakeAsset<RenderTexture>(RenderTextureDescriptor{width, height});
    }

    /// Looks at the origin, with one pixel to a unit.
    static Camera& MakeCamera(Ref<RenderTexture> target = {}) {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.GetTransform().SetPosition({0, 0, -10});
        // The target has to be set before the size is worked out from PixelHeight(). A target 10
        // pixels high gives a size of 5, which is 10 units from bottom to top. The size does not
        // follow a later change of target.
        camera.SetTargetTexture(target);
        camera.orthographic = true;
        camera.orthographicSize = static_cast<float>(camera.PixelHeight()) / 2;
        return camera;
    }

    /// Rows from the top, a letter to a pixel as in `Letters`.
    static AssetRef<Texture2D> MakeTexture(const std::vector<std::string>& rows) {
        // The width comes from the first row, so there must be at least one row and none may be
        // shorter than the first.
        Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // Image row 0 is the last string. A letter that is not in the palette throws
                // std::out_of_range.
                image.At(x, y) = Palette().at(rows[rows.size() - 1 - y][x]);
            }
        }
        return MakeAsset<Texture2D>(std::move(image));
    }

    /// One pixel to a unit.
    static SpriteRenderer& MakeSprite(const std::vector<std::string>& rows, Vector3 position = {}) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.sprite = MakeAsset<Sprite>(MakeTexture(rows));
        // Makes a sprite as many units wide as its row has letters, so its edges meet pixel edges
        // when the position suits its size.
        renderer.sprite->pixelsPerUnit = 1;
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    /// Rows from the top; "?" for a colour without a letter.
    static std::vector<std::string> Letters(const Image& image) {
        // Starts with "?" everywhere, and a pixel is overwritten only on an exact match. A blended
        // or slightly wrong colour therefore shows up in the comparison.
        std::vector<std::string> rows(image.Height(), std::string(image.Width(), '?'));
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                for (const auto& [letter, color] : Palette()) {
                    if (color == image.At(x, y)) {
                        rows[rows.size() - 1 - y][x] = letter;
                    }
                }
            }
        }
        return rows;
    }

private:
    static const std::map<char, Color32>& Palette() {
        // No two letters share a colour, so a pixel has one reading at most. The space is fully
        // transparent black, distinct from the "." of plain black.
        static const std::map<char, Color32> palette{
            {'.', {0, 0, 0}},   {' ', {0, 0, 0, 0}},  {'R', {255, 0, 0}},     {'G', {0, 255, 0}},
            {'B', {0, 0, 255}}, {'Y', {255, 255, 0}}, {'W', {255, 255, 255}}, {'r', {128, 0, 0}}};
        return palette;
    }
};

} // namespace Engine
