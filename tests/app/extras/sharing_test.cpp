/*
 * Checks which images and files are handed to Java for sharing, and where they are written. Each
 * test acts through Lua or ScreenShotHelper and then compares Shared(), a flat list of the
 * recorded Java calls, so a missing, extra or reordered call fails it. The captures are followed
 * by stepped frames before the checks, while WriteAndShare is checked without a step.
 */
#include "android/java/java_layer.h"
#include "app/extras/screen_shot_helper.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quarlow {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class SharingTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        Engine::Screen::SetDisplay(32, 16, 32);
    }

    // Turns each recorded call into its method name, a space and its first argument. A call
    // without arguments makes at(0) throw, and the dereference needs that argument to be text.
    static std::vector<std::string> Shared() {
        std::vector<std::string> calls;
        for (const Android::JavaCall& call : Android::JavaLayer::Calls()) {
            calls.push_back(call.method + ' ' + *call.arguments.at(0).AsText());
        }
        return calls;
    }
};

TEST_F(SharingTest, ScriptsShareAnyPath) {
    EXPECT_TRUE(RunLua<bool>(
        "return Quarlow.ShareHelper.ShareImage('a.png') and Quarlow.ShareHelper.ShareFile('b')"));
    EXPECT_THAT(Shared(), ElementsAre("shareImage a.png", "shareFile b"));
}

TEST_F(SharingTest, ACaptureIsSharedOnceWrittenAndLeavesNoComponent) {
    bool wasWritten = false;
    // The handler looks for the file at the moment of the call. A look after the frames could not
    // tell a share that came before the write from one that came after it.
    Android::JavaLayer::Define("com.quarlow.thornwake.lib.ShareUtil", "shareImage", [&](const auto&) {
        wasWritten = data.Exists("shot.png");
        return Android::JavaValue();
    });
    const Ref<SceneObject> host = SceneObject::Create("Host");
    ScreenShotHelper::CaptureAndShare("shot.png", *host);
    Step(3);

    EXPECT_THAT(Shared(), ElementsAre("shareImage " + data.Path("shot.png")));
    EXPECT_TRUE(wasWritten);
    EXPECT_FALSE(host->GetComponent<ScreenShot>());
}

TEST_F(SharingTest, AnImageNeverReplacesAFile) {
    std::filesystem::create_directories(data.Path("gamedata"));
    const auto image = Engine::ScreenCapture::CaptureToTexture();
    ScreenShotHelper::WriteAndShare("card.png", *image);
    EXPECT_THROW(ScreenShotHelper::WriteAndShare("card.png", *image), IoError);

    EXPECT_EQ(data.Read("gamedata/card.png"), image->EncodePng());
    EXPECT_THAT(Shared(), ElementsAre("shareImage " + data.Path("gamedata/card.png")));
}

TEST_F(SharingTest, NamesThatLeaveTheDataFolderAreRefused) {
    const Testing::ScratchFolder outside;
    const std::string beside = "../" + std::filesystem::path(outside.Path()).filename().string();
    const auto image = Engine::ScreenCapture::CaptureToTexture();
    const Ref<SceneObject> host = SceneObject::Create("Host");
    // Each name is refused by both: the first is relative to the persistent data folder, the second to the
    // external root below it.
    const std::vector<std::pair<std::string, std::string>> names = {
        {outside.Path("x.png"), outside.Path("x.png")},
        {beside + "/x.png", "../" + beside + "/x.png"},
        {"a/../" + beside + "/x.png", "a/../../" + beside + "/x.png"},
        {"x.png\0.txt"s, "x.png\0.txt"s},
        {"..", "."}};
    // The names cover an absolute path, a climb by "..", the same climb behind a folder, a zero
    // byte inside the name, and a bare folder. The s suffix keeps the bytes after the zero.
    for (const auto& [captured, written] : names) {
        EXPECT_THROW(ScreenShotHelper::CaptureAndShare(captured, *host), ArgumentError) << captured;
        EXPECT_THROW(ScreenShotHelper::WriteAndShare(written, *image), ArgumentError) << written;
    }
    // A capture that was queued in spite of its exception would write and share during these
    // frames.
    Step(3);

    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    EXPECT_FALSE(data.Exists("x.png"));
    EXPECT_THAT(Shared(), ElementsAre());
    EXPECT_FALSE(host->GetComponent<ScreenShot>());
}

} // namespace
} // namespace Quarlow
