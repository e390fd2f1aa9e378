/*
 * Opens the application on a scratch folder with a manifest that the test supplies, then reads the
 * outcome through static calls of Application and Device. Each Open writes the manifest again and
 * names a data folder, so one test can open several times to compare seeds or device identifiers.
 * Faulty manifests and reads of the wrong kind must fail with an error that names the field. The
 * screen test stands apart and needs no open application.
 */
#include "engine/scene/system/application.h"

#include "base/errors.h"
#include "engine/scene/system/device.h"
#include "engine/scene/system/package_settings.h"
#include "engine/scene/system/screen.h"
#include "support/scratch_folder.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Engine {
namespace {

class ApplicationTest : public testing::Test {
protected:
    // Writes the manifest first, since the open reads it. `data` is relative to the scratch
    // folder, and its default ends in a slash that PersistentDataPath() is expected to drop.
    void Open(std::string_view manifest, std::optional<uint64_t> seed = {}, std::string_view data = "data/") {
        folder_.Write("app.json", manifest);
        Application::Open(folder_.Path(), folder_.Path(data), seed);
    }

    Testing::ScratchFolder folder_;
};

TEST_F(ApplicationTest, ReadsSettingsByDottedPathAndKind) {
    Open(R"({"settings": {"net": {"counter": 1, "nonce": "abc"}, "radius": 0.1, "secure": true}})");
    const PackageSettings& settings = Application::Settings();
    EXPECT_EQ(settings.Integer("net.counter"), 1);
    EXPECT_EQ(settings.Number("net.counter"), 1);
    EXPECT_EQ(settings.Number("radius"), 0.1);
    EXPECT_EQ(settings.Text("net.nonce"), "abc");
    EXPECT_EQ(settings.Text("absent", "fallback"), "fallback");
    // An integer can be read as a number, as "net.counter" shows, but a fraction is not cut down
    // to an integer.
    EXPECT_THROW(settings.Integer("radius"), Base::FormatError);
    EXPECT_EQ(Application::PersistentDataPath(), folder_.Path("data"));
}

TEST_F(ApplicationTest, EveryReadRefusesASettingOfTheWrongKind) {
    Open(
        R"({"settings": {"empty": {}, "full": {"a": 1}, "flag": true, "count": 2, "ratio": 0.5, "name": "x"}})");
    const PackageSettings& settings = Application::Settings();
    // A fallback does not hide a wrong kind: "count.inner" has one and still throws, because
    // "count" is no object to look into. It serves for a member missing from a real object, as
    // "empty.absent" gives 3 below.
    const std::pair<std::function<void()>, std::string> reads[] = {
        {[&] { settings.Integer("empty"); }, "\"empty\" must be an integer"},
        {[&] { settings.Number("full"); }, "\"full\" must be a number"},
        {[&] { settings.Text("empty"); }, "\"empty\" must be a text"},
        {[&] { settings.Integer("flag"); }, "\"flag\" must be an integer"},
        {[&] { settings.Number("flag"); }, "\"flag\" must be a number"},
        {[&] { settings.Text("count"); }, "\"count\" must be a text"},
        {[&] { settings.Integer("ratio"); }, "\"ratio\" must be an integer"},
        {[&] { settings.Number("name"); }, "\"name\" must be a number"},
        {[&] { settings.Integer("count.inner", 1); }, "\"count\" must be an object"},
        {[&] { settings.Text("name.inner.deeper"); }, "\"name\" must be an object"},
    };
    for (const auto& [read, error] : reads) {
        EXPECT_THAT(read, testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr(error)));
    }
    EXPECT_EQ(settings.Integer("empty.absent", 3), 3);
    EXPECT_EQ(settings.Integer("full.a"), 1);
}

TEST_F(ApplicationTest, ABrokenManifestNamesTheField) {
    // The error gives the dotted path of the field. 32 and -1 are both refused as layer numbers,
    // and of two layers with the number 8 the second is blamed.
    for (const auto& entry : {std::pair{R"({"frstScene": ""})", "frstScene"},
                              {R"({"layers": {"Far": 32}})", "layers.Far"},
                              {R"({"layers": {"Low": -1}})", "layers.Low"},
                              {R"({"layers": {"A": 8, "B": 8}})", "layers.B"},
                              {R"({"settings": {"a": {"b": []}}})", "settings.a.b"}}) {
        EXPECT_THAT([&] { Open(entry.first); },
                    testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr(entry.second)));
    }
}

TEST_F(ApplicationTest, AQuitBeforeTheOpenStillHolds) {
    Application::Quit(143);
    Open("{}");
    // The first status wins: neither the open nor this later quit replaces 143.
    Application::Quit(0);
    EXPECT_EQ(Application::QuitStatus(), 143);
}

TEST_F(ApplicationTest, SeedsRepeatOnlyUnderOneSeed) {
    const auto draw = [this](std::optional<uint64_t> seed) {
        Open("{}", seed);
        return std::array{Application::NextSeed(), Application::NextSeed(), Application::NextSeed()};
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
    EXPECT_NE(draw({}), draw({}));
}

TEST_F(ApplicationTest, TheDeviceIdentifierBelongsToTheDataFolder) {
    Open("{}");
    const std::string first = Device::UniqueIdentifier();
    Open("{}", {}, "other");
    EXPECT_NE(Device::UniqueIdentifier(), first);
    Open("{}");
    EXPECT_EQ(Device::UniqueIdentifier(), first);
}

TEST_F(ApplicationTest, ADeviceIdentifierThatIsNoFileOfTheClientsOwnIsDrawnAnew) {
    using enum Testing::StandIn;
    namespace fs = std::filesystem;
    const std::string stored(32, 'a');
    const std::string path = folder_.Path("data/device_id.txt");
    Testing::ForEachStandIn(path, folder_.Path("outside"), stored, [&](const Testing::StandIn standIn) {
        Open("{}");
        if (standIn == Folder) {
            EXPECT_THROW(Device::UniqueIdentifier(), Base::IoError);
        } else {
            const std::string identifier = Device::UniqueIdentifier();
            // Only a plain file keeps its identifier; for the other kinds a new one is drawn, and
            // the path then holds it as a regular file with a single link.
            EXPECT_EQ(identifier == stored, standIn == File);
            EXPECT_EQ(folder_.Read("data/device_id.txt"), identifier);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_EQ(fs::hard_link_count(path), 1U);
        }
        if (standIn == LinkOutside || standIn == HardLinkOutside) {
            // The new identifier must not be written through the link into the file outside.
            EXPECT_EQ(folder_.Read("outside/device_id.txt"), stored);
        }
        fs::remove_all(folder_.Path("data"));
    });
}

TEST(ScreenTest, TheSafeAreaFollowsTheResolution) {
    Screen::SetDisplay(2340, 1080, 2180);
    Screen::SetResolution(1170, 540, true);
    EXPECT_THROW(Screen::SetResolution(0, 540, true), Base::ArgumentError);
    EXPECT_THROW(Screen::SetDisplay(800, 600, 801), Base::ArgumentError);
    // The display leaves 2340 - 2180 = 160 pixels outside the safe width, 80 on each side. At half
    // the resolution that becomes 40, with 2180 / 2 = 1090 between. The two refused calls above
    // change nothing.
    EXPECT_EQ(Screen::SafeArea(), (Base::Rect{40, 0, 1090, 540}));
}

} // namespace
} // namespace Engine
