#include "app/extras/images/image_loader_helper.h"
#include "app/extras/images/server_image_decoder.h"
#include "base/format.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "support/child_process.h"
#include "support/http/loopback_server.h"
#include "support/stand_ins.h"
#include "ui/ui_test.h"

#include <filesystem>

namespace Quarlow::G7::Platform {
namespace {

/// The tests tell images apart by their width.
std::string Png(int width) {
    return Engine::Image(width, 1).EncodePng();
}

/// The signature and the header of a PNG file that declares the size, without the pixels.
std::string DeclaringPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1A\n";
    const auto append = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png += static_cast<char>(value >> shift);
        }
    };
    append(13);
    png += "IHDR";
    append(width);
    append(height);
    png += std::string("\x01\x00\x00\x00\x00", 5); // One bit, grey.
    append(0);                                     // No reader checks the sum.
    return png;
}

class ImageTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RunLua(Format(R"(
            Web, External = Quarlow.G7.Platform.ImageHttpHelperStaticFunctions, Quarlow.Tools.ExternalImageLoaderHelper
            function show(object, path) Web.LoadImage(object, "{0}" .. path) end
            folder = "{1}"
            box("a", nil, 0, 0, 9, 9)
            box("b", nil, 0, 0, 9, 9))",
                      server.Url("/"), data.Path()));
    }

    /// Of what the object shows; 0 for nothing.
    int Width(std::string_view name) {
        const Ref<Engine::Sprite> sprite = panel->FindChild(name)->GetComponent<Engine::UIImage>()->sprite;
        return sprite ? sprite->GetTexture()->Width() : 0;
    }

    bool Shows(std::string_view name, int width) {
        return StepUntil([&] { return Width(name) == width; });
    }

    bool Logs(std::string_view part) {
        return StepUntil([&] { return appLog.Has(part); });
    }

    bool IsCached(const std::string& name) { return data.Exists("gamedata/notice/" + name); }

    bool GetsCached(const std::string& name) {
        return StepUntil([&] { return IsCached(name); });
    }

    Testing::LoopbackServer server;
};

TEST(ImageCacheTest, TwoObjectsCauseOneRequestAndNoneAfterARestart) {
    Testing::LoopbackServer server;
    server.On("/news/banner.png", {.body = Png(5)});
    const Testing::ScratchFolder folder;
    folder.Write("package/app.json", "{}");
    const std::string driver = folder.Write(
        "driver.lua", Format(R"(
        local images = {{}}
        for i = 1, 2 do
            local object = Engine.SceneObject("notice")
            images[i] = object:AddComponent("UIImage")
            Quarlow.G7.Platform.ImageHttpHelperStaticFunctions.LoadImage(object, "{0}")
        end
        device.wait_until(function() return images[1].sprite and images[2].sprite and io.open("{1}") end)
        print(images[1].sprite.texture.width, images[2].sprite.texture.width))",
                             server.Url("/news/banner.png"), folder.Path("data/gamedata/notice/banner.png")));

    for (int run = 0; run < 2; ++run) {
        const Testing::ProcessResult result =
            Testing::RunProcess({THORNWAKE_RUNNER, "--package", folder.Path("package"), "--data",
                                 folder.Path("data"), "--driver", driver});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output, "5\t5\n");
        EXPECT_EQ(server.Requests().size(), 1U);
    }
}

TEST_F(ImageTest, OnlyTheExactNameIsServedFromTheCache) {
    data.Write("gamedata/notice/11.png", Png(11));
    data.Write("gamedata/notice/1.png.tmp", Png(99));
    server.OnOtherRequests([](const Testing::ReceivedRequest&) { return Testing::Reply{.body = Png(2)}; });
    for (const char* path : {"1.png.tmp", "x/", "x/.", "x/..", "1.png"}) {
        RunLua("show(a, 'elsewhere/11.png')");
        ASSERT_TRUE(Shows("a", 11));
        RunLua(Format("show(a, '{0}')", path));
        ASSERT_TRUE(Shows("a", 2)) << path;
    }
    EXPECT_EQ(server.Requests().size(), 5U);
    ASSERT_TRUE(GetsCached("1.png"));
    EXPECT_FALSE(IsCached("1.png.tmp"));

    ImageHttpHelper::WriteToCache("1.png", "other", {});
    EXPECT_TRUE(Logs(R"([Warn] Notice: duplicated cache write "1.png")"));
    EXPECT_EQ(data.Read("gamedata/notice/1.png"), Png(2));

    RunLua("Web.ClearCache() Web.ClearCache()");
    EXPECT_FALSE(data.Exists("gamedata/notice"));
}

TEST_F(ImageTest, ASlowerLoadDoesNotReplaceTheNewerImage) {
    server.On("/slow.png", {.body = Png(3), .hold = true});
    server.On("/fast.png", {.body = Png(4)});
    RunLua("show(a, 'slow.png') show(b, 'slow.png') show(a, 'fast.png') a:SetActive(false)");
    ASSERT_TRUE(Shows("a", 4));
    server.Release();
    ASSERT_TRUE(Shows("b", 3));
    Step(2);
    EXPECT_EQ(Width("a"), 4);
}

TEST_F(ImageTest, ADownloadIsCancelledWithItsLastUser) {
    server.On("/shared.png", {.body = Png(3), .hold = true});
    server.On("/own.png", {.body = Png(4), .hold = true});
    RunLua(R"(
        a:SetActive(false)
        show(a, "own.png") show(a, "own.png") show(a, "shared.png") show(b, "shared.png"))");
    ASSERT_TRUE(StepUntil([this] { return server.Requests().size() == 2; }));
    RunLua("UI.Destroy(a)");
    Step();
    server.Release();

    EXPECT_TRUE(Shows("b", 3));
    EXPECT_TRUE(Logs(Format("[Info] Notice: download from {0:q} cancelled:", server.Url("/own.png"))));
    EXPECT_TRUE(GetsCached("shared.png"));
    EXPECT_FALSE(IsCached("own.png"));
}

TEST_F(ImageTest, ACancelledAddressGivesNothingUntilItIsReleased) {
    server.On("/1.png", {.body = Png(3)});
    const std::string url = server.Url("/1.png");
    ImageLoaderHelper helper;
    EXPECT_FALSE(helper.Cancel(url) || helper.Release(url));
    const ImageTask load = helper.Load(url);
    EXPECT_TRUE(helper.Cancel(url));
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_FALSE(helper.Load(url).Result());
    EXPECT_TRUE(helper.Release(url) && helper.Release(url) && !helper.Release(url));
}

TEST_F(ImageTest, FailuresAreLoggedAndLeaveNothingInTheCache) {
    const std::pair<Testing::Reply, std::string> failures[] = {
        {{.status = 503, .body = Png(9)}, "TransferError"},
        {{.body = std::string(1 << 20, 'x'), .endless = true}, "AnswerTooLarge"},
    };
    for (const auto& [reply, error] : failures) {
        server.On("/1.png", reply);
        RunLua("show(a, '1.png')");
        ASSERT_TRUE(StepUntil([&] {
            return appLog.TakeError(
                Format("Notice: download from {0:q} error:\n {1}", server.Url("/1.png"), error));
        }));
        Step(2);
        EXPECT_EQ(Width("a"), 0);
        EXPECT_FALSE(IsCached("1.png"));
    }

    // A folder in the file's place goes into the trash whole, and the image takes its place.
    data.Write("gamedata/notice/1.png/obstacle", "");
    server.On("/1.png", {.body = Png(3)});
    RunLua("show(a, '1.png')");
    ASSERT_TRUE(Shows("a", 3));
    ASSERT_TRUE(StepUntil([&] {
        return std::filesystem::is_regular_file(data.Path("gamedata/notice/1.png")) &&
               data.Read("gamedata/notice/1.png") == Png(3);
    }));
    EXPECT_TRUE(appLog.Has(
        Format("[Warn] Notice: Making \"{0}\" anew: it is a folder", data.Path("gamedata/notice/1.png"))));
    EXPECT_FALSE(IsCached("1.png.tmp"));

    server.On("/2.png", {.body = "no image"});
    RunLua("show(a, '2.png')");
    EXPECT_TRUE(Shows("a", 1));
    EXPECT_TRUE(appLog.TakeError(Format("Notice: error loading image from {0:q}", server.Url("/2.png"))));
}

TEST_F(ImageTest, ALongAddressIsQuotedCutInEveryLine) {
    const std::string name = std::string(20000, 'n') + ".png";
    server.OnOtherRequests([](const Testing::ReceivedRequest&) { return Testing::Reply{.status = 503}; });
    RunLua(Format("show(a, '{0}')", name));
    ASSERT_TRUE(StepUntil([&] {
        return appLog.TakeError(Format("Notice: download from {0:q} error:", server.Url("/" + name)));
    }));
    for (const std::string& error : appLog.TakeErrors()) {
        ADD_FAILURE() << error.substr(0, 300);
    }
    EXPECT_FALSE(appLog.Has(std::string(1000, 'n')));
}

TEST_F(ImageTest, AnImageThatDeclaresMorePixelsThanAServerMaySendIsRefusedUndecoded) {
    // Each one's refusal names its own address, and shows as bytes that are no image do.
    const struct {
        std::uint32_t width;
        std::uint32_t height;
    } refused[] = {{16384, 16384}, {4097, 4096}, {16384, 1025}};
    server.On("/wide.png", {.body = Engine::Image(16384, 1024).EncodePng()});
    for (const auto& [width, height] : refused) {
        const std::string path = Format("/{0}x{1}.png", width, height);
        server.On(path, {.body = DeclaringPng(width, height)});
        RunLua(Format("show(a, 'wide.png') show(a, '{0}')", path.substr(1)));
        ASSERT_TRUE(StepUntil([&] {
            return appLog.TakeError(Format("Notice: error loading image from {0:q}: it declares {1} x {2} "
                                           "pixels, and an image from a server may have at most 16777216",
                                           server.Url(path), width, height));
        }));
        EXPECT_EQ(Width("a"), 1);
    }
    // The largest that is let through decodes.
    RunLua("show(a, 'wide.png')");
    EXPECT_TRUE(Shows("a", 16384));
}

TEST(ImageDecodeBudgetTest, ADecodeWaitsForThoseBeforeItUntilItsPixelsFit) {
    ImageDecodeBudget budget(10);
    const Task<> first = budget.Take(6);
    const Task<> second = budget.Take(5);
    const Task<> third = budget.Take(1); // Behind the second, though it would fit.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted() || third.IsCompleted());
    budget.Give(6);
    EXPECT_TRUE(second.IsCompleted() && third.IsCompleted());
    budget.Give(5);
    budget.Give(1);
    EXPECT_TRUE(budget.Take(10).IsCompleted());
}

TEST_F(ImageTest, NoLinkLeadsTheCacheOutOfTheDataFolder) {
    const Testing::ScratchFolder outside;
    outside.Write("target", "kept");
    std::filesystem::create_directories(data.Path("gamedata"));
    std::filesystem::create_symlink(outside.Path(), data.Path("gamedata/notice"));
    server.On("/1.png", {.body = Png(3)});
    RunLua("show(a, '1.png')");
    ASSERT_TRUE(Shows("a", 3));
    // The search refuses the link; the write makes the folder anew, the link itself removed.
    ASSERT_TRUE(GetsCached("1.png"));
    EXPECT_TRUE(appLog.TakeError(R"(Notice: search "1.png" from cache error:)"));
    EXPECT_TRUE(appLog.Has("[Warn] Notice: remove left temporary files error:\n IoError: "));
    EXPECT_TRUE(
        appLog.Has(Format("[Warn] Notice: Making \"{0}\" anew: it is a link", data.Path("gamedata/notice"))));
    EXPECT_EQ(std::filesystem::symlink_status(data.Path("gamedata/notice")).type(),
              std::filesystem::file_type::directory);

    // Within the folder, the temporary file's name is never followed.
    std::filesystem::remove_all(data.Path("gamedata/notice"));
    std::filesystem::create_directories(data.Path("gamedata/notice"));
    std::filesystem::create_symlink(outside.Path("target"), data.Path("gamedata/notice/2.png.tmp"));
    server.On("/2.png", {.body = Png(4)});
    RunLua("show(b, '2.png')");
    ASSERT_TRUE(GetsCached("2.png"));
    EXPECT_EQ(data.Read("gamedata/notice/2.png"), Png(4));
    EXPECT_EQ(outside.Read("target"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
}

TEST_F(ImageTest, OnlyAPlainFileIsServedFromTheCache) {
    // Anything else counts as no file, and the image is downloaded.
    using enum Testing::StandIn;
    const Testing::ScratchFolder outside;
    // Each name's own image, so that each load shows a new one: 21 for "1.png".
    server.OnOtherRequests([](const Testing::ReceivedRequest& request) {
        return Testing::Reply{.body = Png(20 + std::stoi(request.path.substr(1)))};
    });
    int served = 0;
    for (const Testing::StandIn standIn : Testing::kStandIns) {
        SCOPED_TRACE(Testing::NameOf(standIn));
        const std::string name = Format("{0}.png", static_cast<int>(standIn));
        if (!Testing::Plant(standIn, data.Path("gamedata/notice/" + name), outside.Path(), Png(7))) {
            continue;
        }
        RunLua(Format("show(a, '{0}')", name));
        const bool cached = standIn == File || standIn == HardLinkOutside;
        ASSERT_TRUE(Shows("a", cached ? 7 : 20 + static_cast<int>(standIn)));
        served += cached ? 0 : 1;
        EXPECT_EQ(server.Requests().size(), served);
    }
    // The new image goes in place of whatever is no plain file, which goes into the trash whole, and no link
    // is followed.
    for (const Testing::StandIn standIn : Testing::kStandIns) {
        const int number = static_cast<int>(standIn);
        if (standIn != File && standIn != HardLinkOutside &&
            (standIn != Device || data.Exists("gamedata/notice/5.png"))) {
            EXPECT_TRUE(StepUntil([&] {
                std::error_code error;
                const std::string path = data.Path(Format("gamedata/notice/{0}.png", number));
                return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
                       data.Read(Format("gamedata/notice/{0}.png", number)) == Png(20 + number);
            })) << Testing::NameOf(standIn);
        }
    }
    for (const std::string name : {"2.png", "7.png"}) {
        EXPECT_EQ(outside.Read(name), Png(7));
    }
}

TEST_F(ImageTest, TheFirstUseOfTheCacheRemovesWhatWritesCutShortLeft) {
    data.Write("gamedata/notice/1.png.tmp", "cut short");
    data.Write("gamedata/notice/.0123456789abcdef.tmp", "cut short");
    data.Write("gamedata/notice/2.png", Png(2));
    RunLua("show(a, '2.png')");
    ASSERT_TRUE(Shows("a", 2));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path("gamedata/notice")), {}), 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ImageTest, AnExternalImageIsOwnedByItsLoader) {
    data.Write("3.png", Png(3));
    data.Write("4.png", Png(4));
    data.Write("broken.png", "no image");
    const auto widthAfter = [this](std::string_view script) {
        RunLua(script);
        Step();
        return Width("a");
    };
    RunLua(R"(for _, name in ipairs({"/missing.png", "/broken.png", ""}) do
                  assert(External.GetTexture(folder .. name) == nil)
              end)");
    const auto texture =
        RunLua<Ref<Engine::Texture2D>>("texture = External.GetTexture(folder .. '/3.png') return texture");
    EXPECT_EQ(widthAfter("External.LoadTexture(a, texture)"), 3);
    EXPECT_EQ(widthAfter("External.LoadTexture(a, texture)"), 3);
    EXPECT_EQ(widthAfter("External.LoadFile(a, folder .. '/missing.png')"), 3);
    EXPECT_EQ(widthAfter("External.LoadFile(a, folder .. '/4.png')"), 4);
    EXPECT_FALSE(texture);
    EXPECT_EQ(widthAfter("External.LoadBytes(a, 'no image')"), 0);

    const auto last = RunLua<Ref<Engine::Texture2D>>(R"(
        texture = External.GetTexture(folder .. "/3.png")
        External.LoadTexture(b, texture)
        UI.Destroy(b)
        return texture)");
    Step();
    EXPECT_FALSE(last);
}

} // namespace
} // namespace Quarlow::G7::Platform
