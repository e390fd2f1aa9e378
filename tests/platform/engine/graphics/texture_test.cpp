#include "engine/graphics/texture_pool.h"
#include "graphics_test.h"

#include <stb/stb_image_write.h>

#include <vector>

namespace Engine {
namespace {

using testing::ElementsAre;
using TextureTest = GraphicsTest;

TEST_F(TextureTest, DecodesJpegAndRefusesBrokenBytes) {
    // White above black.
    std::vector<std::uint8_t> gray(16 * 8, 0);
    std::fill_n(gray.begin(), 8 * 8, 255);
    std::string jpeg;
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 8, 16, 1, gray.data(), 100));

    const AssetRef<Texture2D> texture = MakeAsset<Texture2D>();
    ASSERT_TRUE(texture->LoadImage(jpeg));
    EXPECT_NEAR(texture->GetPixel(0, 0).r, 0, 0.02);
    EXPECT_NEAR(texture->GetPixel(7, 15).r, 1, 0.02);

    const std::string png = MakeTexture({"RG"})->EncodePng();
    std::string huge = png;
    huge[17] = 1; // The second byte of the width.
    for (const std::string& broken : {std::string(), std::string("<html>"), png.substr(0, 45), huge}) {
        EXPECT_FALSE(texture->LoadImage(broken));
        EXPECT_EQ(texture->Height(), 16);
    }
}

TEST_F(TextureTest, PixelsOutsideFollowTheWrapMode) {
    const AssetRef<Texture2D> texture = MakeTexture({"RGB"});
    EXPECT_EQ(texture->GetPixel(-1, 7), Color::Blue());
    EXPECT_EQ(texture->GetPixel(4, INT_MIN), Color::Green());
    texture->wrapMode = WrapMode::Clamp;
    EXPECT_EQ(texture->GetPixel(-1, 7), Color::Red());
    EXPECT_EQ(texture->GetPixel(INT_MAX, 0), Color::Blue());
}

TEST_F(TextureTest, ThePoolReusesByDescriptorAndHandsOutCleanTextures) {
    const Ref<RenderTexture> first = TexturePool::Take({2, 1});
    first->SetName("Used");
    first->filterMode = FilterMode::Point;
    MakeCamera(first).Render();
    EXPECT_NE(TexturePool::Take({2, 1}), first);
    TexturePool::GiveBack(first);
    EXPECT_NE(TexturePool::Take({2, 1, 24}), first);

    EXPECT_EQ(TexturePool::Take({2, 1}), first);
    EXPECT_EQ(first->Name(), "");
    EXPECT_EQ(first->filterMode, FilterMode::Bilinear);
    EXPECT_THAT(Letters(first->ReadPixels()), ElementsAre("  "));
    EXPECT_EQ(TexturePool::OutCount(), 3);
}

TEST_F(TextureTest, ThePoolHandsOutTheFirstWaitingTextureOfEachDescriptor) {
    const std::vector<Ref<RenderTexture>> small{TexturePool::Take({2, 2}), TexturePool::Take({2, 2}),
                                                TexturePool::Take({2, 2})};
    const Ref<RenderTexture> large = TexturePool::Take({4, 4});
    for (const Ref<RenderTexture> texture : {small[2], small[0], large, small[1]}) {
        TexturePool::GiveBack(texture);
    }
    EXPECT_EQ(TexturePool::Take({2, 2}), small[0]);
    EXPECT_EQ(TexturePool::Take({4, 4}), large);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[1]);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[2]);
    EXPECT_EQ(TexturePool::OutCount(), 4);

    // One destroyed while it waits is passed over, and one given back twice is out only once.
    TexturePool::GiveBack(small[0]);
    TexturePool::GiveBack(small[1]);
    DestroyImmediate(small[0]);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[1]);
    const Ref<RenderTexture> fresh = TexturePool::Take({2, 2});
    EXPECT_TRUE(fresh && fresh != small[2]);
    TexturePool::GiveBack(large);
    TexturePool::GiveBack(large);
    EXPECT_TRUE(engineLog.TakeError("is not out"));
    EXPECT_EQ(TexturePool::OutCount(), 3);
}

TEST_F(TextureTest, ThePoolReportsMisuseAndDropsIdleTextures) {
    EXPECT_THROW(TexturePool::Take({0, 8}), ArgumentError);
    EXPECT_THROW(TexturePool::Take({8, 1 << 20}), ArgumentError);

    const Ref<RenderTexture> held = TexturePool::Take({8, 8});
    const Ref<RenderTexture> idle = TexturePool::Take({8, 8});
    TexturePool::GiveBack(idle);
    TexturePool::GiveBack(idle);
    EXPECT_TRUE(engineLog.TakeError("is not out"));
    const Ref<RenderTexture> destroyed = TexturePool::Take({4, 4});
    DestroyImmediate(destroyed);
    TexturePool::GiveBack(destroyed);

    Step(TexturePool::kIdleFrames);
    EXPECT_TRUE(held && TexturePool::OutCount() == 1);
    EXPECT_FALSE(idle);
    EXPECT_EQ(TexturePool::Size(), 1);
}

} // namespace
} // namespace Engine
