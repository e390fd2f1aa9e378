/*
 * Gives tests of the post processing chain a green image, a destination, a depth texture and ways
 * to build a configuration. Shade runs the chain once on a pooled copy of the image, ImageArrived
 * checks the destination, and TearDown checks that the pool got its textures back. Shaders are
 * left to the test, so that a chain can also be run without them.
 */
#pragma once

#include "base/format.h"
#include "engine/graphics/draw_recorder.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/content/inline_content.h"
#include "render/post/post_processing_config.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow {

class ChainFixture : public Testing::ClientTest {
public:
    static constexpr std::string_view kShaderFolder = "Quarlow/Post Processing/";

    // Call this before adding effects, because one that finds no shader under its name logs an
    // error. The references in shaders_ hold the shaders until the fixture goes.
    void ProvideShaders() {
        for (const char* name :
             {"Depth Of Field", "Blur By Stencil", "Gaussian Blur", "Global Fog", "Bloom", "Vignette",
              "Chromatic Aberration", "Time Skill", "Color Adjustment", "Color Grading"}) {
            shaders_.push_back(Engine::Shader::Create(std::string(kShaderFolder) + name));
        }
    }

    static PostProcessingConfig& ReadConfig(const std::string& components) {
        return *Engine::ReadObject(R"({"components": {)" + components + "}}")
                    ->GetComponent<PostProcessingConfig>();
    }

    static PostProcessingConfig& ConfigWithAllEffects() {
        auto& config = SceneObject::Create().AddComponent<PostProcessingConfig>();
        for (const EnumEntry& type : EnumEntries<PostProcessingType>()) {
            config.AddPostProcessing(static_cast<PostProcessingType>(type.value));
        }
        return config;
    }

    /// Plays the scene camera for one image. Tells whether its own texture came back.
    bool Shade(PostProcessingConfig& config, Vector2Int size = {1920, 1080}) {
        source = Engine::TexturePool::Take({size.x, size.y, 32});
        source->SetContents(image->Contents());
        // The chain may return a texture other than the source. Only the returned one is given
        // back here, so the chain must give back the other itself, or the count in TearDown is not
        // zero.
        const Ref<Engine::RenderTexture> returned = config.Shade(source, destination, depth);
        Engine::TexturePool::GiveBack(returned);
        return returned == source;
    }

    bool ImageArrived() const { return destination->ReadPixels().At(0, 0) == ToColor32(Color::Green()); }

    AssetRef<Engine::Texture2D> image;
    Ref<Engine::RenderTexture> source;
    AssetRef<Engine::RenderTexture> destination;
    AssetRef<Engine::RenderTexture> depth;

protected:
    void SetUp() override {
        ClientTest::SetUp();
        image = Engine::MakeAsset<Engine::Texture2D>();
        image->SetPixel(0, 0, Color::Green());
        destination = Engine::MakeAsset<Engine::RenderTexture>(Engine::RenderTextureDescriptor{2, 2});
        depth = Engine::MakeAsset<Engine::RenderTexture>();
    }

    void TearDown() override {
        // Checked before the base class takes the client down, while the pool still shows what the
        // test left out.
        EXPECT_EQ(Engine::TexturePool::OutCount(), 0);
        ClientTest::TearDown();
    }

private:
    std::vector<AssetRef<Engine::Shader>> shaders_;
};

} // namespace Quarlow
