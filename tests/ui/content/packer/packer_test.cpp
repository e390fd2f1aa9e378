#include "engine/graphics/image.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "ui/content/packer/next_fit_bin_packing.h"
#include "ui/ui_test.h"

namespace {

using namespace Quarlow;
using namespace RuntimeTexturePacker;
using Engine::Image;

TEST(NextFitBinPackingTest, EntriesStackInColumns) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> sizes;
        std::vector<Vector2Int> places;
        std::optional<Vector2Int> size;
    };
    const Case cases[] = {
        {"one column", {{100, 100}, {100, 100}, {100, 100}}, {{10, 10}, {10, 120}, {10, 230}}, {{120, 340}}},
        {"a full column", {{50, 1000}, {80, 1018}, {5, 1}}, {{10, 10}, {10, 1020}, {100, 10}}, {{115, 2048}}},
        {"no room for the gap", {{50, 1000}, {80, 1019}}, {{10, 10}, {70, 10}}, {{160, 1039}}},
        {"over-wide", {{2000, 2028}, {2000, 1}}, {{10, 10}, {2020, 10}}, {{4030, 2048}}},
        {"too tall", {{1, 1}, {1, 2029}}, {}, std::nullopt},
        {"nothing", {}, {}, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<SpriteInfo> entries;
        for (const Vector2Int size : row.sizes) {
            entries.push_back({.size = size});
        }
        EXPECT_EQ(NextFitBinPacking::Pack(entries, 2048), row.size);
        for (std::size_t i = 0; i < row.places.size(); ++i) {
            EXPECT_EQ(entries[i].pos, row.places[i]);
        }
    }
}

/// Neighbouring pixels differ, and every other row is translucent.
Image Pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                              static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(y % 2 ? 128 : 255)};
        }
    }
    return image;
}

class PackerTest : public Testing::UITest {
protected:
    PackerTest() { package.Write("app.json", R"({"layers": {"RuntimePacker": 9}})"); }

    void SetUp() override {
        UITest::SetUp();
        StartLoader({{"icons",
                      {{"small.png", Pattern(7, 5).EncodePng()},
                       {"wide.png", Pattern(33, 20).EncodePng()},
                       {"tall.png", Pattern(3, 2000).EncodePng()},
                       {"tower.png", Pattern(1, 2038).EncodePng()}}}});
        RunLua(R"(
            Generate = Quarlow.RuntimeTexturePacker.RuntimePackerStaticFunctions.GenerateAtlasIntoRT
            bundles, images = {"icons", "icons", "icons"}, {}
            for i = 1, 4 do images[i] = UI.CreateEmpty("Image" .. i):AddComponent("RawImage") end)");
    }

    static Image Shown(std::string_view name) {
        return Find(name)->GetComponent<Engine::RawImage>()->texture->ReadPixels();
    }
};

TEST_F(PackerTest, ThePixelsLieAtTheReportedRectanglesAndNowhereElse) {
    const auto rects = RunLua<std::vector<Rect>>(R"(
        Generate(bundles, {"tall", "tall", "wide"})
        atlas = Generate(images, bundles, {"small", "wide", "tall"})
        local count, rects = atlas:GetUVRects()
        assert(count == 3 and images[4].texture == nil)
        local uv = images[3].uvRect
        near({53, 10, 3, 2000}, uv.x * 66, uv.y * 2020, uv.width * 66, uv.height * 2020)
        return rects)");
    EXPECT_TRUE(AllBundlesReleased());

    Image expected(66, 2020);
    for (const Rect& rect : rects) {
        const Vector2Int corner = RoundToInt(rect.Min());
        const Image source = Pattern(RoundToInt(rect.width), RoundToInt(rect.height));
        for (int y = 0; y < source.Height(); ++y) {
            std::ranges::copy(source.Pixels().subspan(y * source.Width(), source.Width()),
                              &expected.At(corner.x, corner.y + y));
        }
    }
    EXPECT_TRUE(std::ranges::equal(Shown("Image1").Pixels(), expected.Pixels()));
}

TEST_F(PackerTest, AReleasedAtlasIsBlankAndHarmless) {
    RunLua(R"(
        local atlas = Generate({"icons"}, {"small"})
        atlas:SetRawImage(images)
        atlas:Release()
        atlas:Release()
        atlas:SetRawImage({images[2]})
        assert(atlas:GetUVRects() == 0 and images[2].texture == nil))");
    EXPECT_EQ(Shown("Image1").At(10, 10).a, 0);
}

TEST_F(PackerTest, AFailureTouchesNoImageAndKeepsNoHandle) {
    RunLua(R"(
        assert(Generate(images, {}, {}) == nil)
        assert(Generate(images, bundles, {"small", "tower", "wide"}) == nil)
        assert(Generate(images, bundles, {"small", "absent", "wide"}) == nil)
        assert(not pcall(Generate, images, bundles, {"small"}))
        assert(images[1].texture == nil))");
    EXPECT_TRUE(appLog.TakeError("absent"));
    EXPECT_TRUE(AllBundlesReleased());
}

} // namespace
