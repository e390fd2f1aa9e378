/*
 * Runs the update dialog against a local update site and checks the texts, panels and progress bar
 * that it shows for the steps UpdateManager announces. Tests either publish files and let a real
 * update run, or finish one first and then announce single steps with Post. Open starts the
 * platform and the file system before it creates the dialog, so site and package have to be
 * prepared by then. Taps on the panels are followed through finishes, continuations and
 * platformRequests.
 */
#include "content/dialog/update_dialog.h"

#include "app/channel/platform_manager.h"
#include "base/format.h"
#include "content/dialog/update_text.h"
#include "content/update/update_manager.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/input/input_device.h"
#include "engine/toolkit/text/text.h"
#include "support/client/client_test.h"
#include "support/sample/sample_app.h"
#include "support/update/update_site.h"

namespace Quarlow::G7::Update {
namespace {

using Engine::StoredSettings;
using FileSystem::Update::UpdateManager;
using FileSystem::Update::UpdateManagerStep;
using enum UpdateManagerStep;

constexpr const IUpdateText& kText = UpdateText_kr;

/// Notes what the platform is asked to do, and never answers.
class RecordingAgent : public IAgent {
public:
    explicit RecordingAgent(std::vector<std::string>& requests) : requests_(requests) {}

    void Invoke_v2(const std::string& name, const std::string&, SDKCallBack::Callback) override {
        requests_.push_back(name);
    }
    std::optional<std::string> GetData(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> GetChannel() override { return {}; }

private:
    // Refers to the fixture's list because the agent itself is handed over to PlatformManager. The
    // list has to outlive the agent.
    std::vector<std::string>& requests_;
};

class UpdateDialogTest : public Testing::ClientTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the package is already complete when the
    // client fixture sets itself up.
    UpdateDialogTest() {
        Testing::CopySampleApp(package);
        package.Write("app.json", R"({"identifier": "sample", "version": "1.0.0"})");
    }

    void Open() {
        PlatformManager::Start(std::make_unique<RecordingAgent>(platformRequests));
        StartFileSystem();
        dialog = Engine::Instantiate(*Engine::Resources::Load<SceneObject>("DownLoadConfirm"), StartUI());
        dialog->GetComponent<UpdateDialog>()->BindFinishEvent([this] { ++finishes; });
    }

    void OpenAndFinish() {
        Open();
        // A failed ASSERT_TRUE leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(StepUntil([this] { return finishes > 0; }));
    }

    /// Publishes a patch whose entry claims that size, and which the server then refuses.
    void OfferPatchOf(std::int64_t bytes) {
        site.Ship(package, 1000000, {{"a", "1"}});
        site.Publish("main", 1010000, {{"a", "2"}});
        // Only the size of the last entry is changed, so the rest stays as published. Because the
        // server refuses the archive, a large download can be claimed without providing its bytes,
        // and the dialog ends at its error panel.
        Json patches = ParseJson(site.folder.Read("main/patch.meta"));
        patches.back()["size"] = bytes;
        site.folder.Write("main/patch.meta", DumpJson(patches));
        site.server.Misbehave("/main/1010000.zip", Servers::Fault::ErrorStatus);
    }

    [[nodiscard]] bool AwaitPanel(std::string_view path) {
        return StepUntil([&] { return Shows(path); });
    }

    Ref<SceneObject> Part(std::string_view path) { return dialog->FindChild(path); }
    bool Shows(std::string_view path) { return Part(path)->ActiveSelf(); }
    std::string TextOf(std::string_view path) { return Part(path)->GetComponent<Engine::Text>()->GetText(); }
    Engine::UIImage& ImageOf(std::string_view path) { return *Part(path)->GetComponent<Engine::UIImage>(); }
    float Fill() { return ImageOf("Progress/Fill").FillAmount(); }

    /// Announces a step that waits, and counts the times that it is told to go on.
    void Post(UpdateManagerStep step) {
        UpdateManager::PostEvent(step, [this] { ++continuations; });
    }

    Testing::UpdateSite site;
    Ref<SceneObject> dialog;
    std::vector<std::string> platformRequests;
    int finishes = 0;
    int continuations = 0;
};

TEST_F(UpdateDialogTest, FollowsAnUpdateToItsEndAndStays) {
    site.Ship(package, 1000000, {{"a", "1"}});
    // A version number gives two digits to each later part: 1020300 is shown below as 1.2.3, and
    // 2000000 as 2.0.0.
    site.Publish("main", 1020300, {{"a", "2"}});
    for (const std::string name : {"maps", "extras", "music"}) {
        site.Publish(name, 2000000, {{"b", name}});
        // Extras is not required, so it must be missing from the list of sub versions below.
        site.Announce(name, /*required=*/name != "extras");
    }
    Open();
    EXPECT_TRUE(ImageOf("Background").sprite);
    EXPECT_FALSE(Shows("Loading") || Shows("Progress"));

    Step();
    EXPECT_EQ(TextOf("Tips"), kText.Tips_CheckMainRes);
    ASSERT_TRUE(StepUntil([this] { return finishes > 0; }));
    Step(3);

    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(appLog.Has("UpdateManager_eventRefreshMainVersion： currentVersion = 1.0.0"));
    EXPECT_EQ(TextOf("MainVersion"), "리소스 버전 번호：1.2.3");
    EXPECT_EQ(TextOf("SubVersions"), "maps: 2.0.0\nmusic: 2.0.0\n");
    EXPECT_EQ(TextOf("Tips"), kText.Tips_WillEnterGame);
    EXPECT_TRUE(Shows("Loading") && Shows("Progress"));
    EXPECT_EQ(Fill(), 1);

    Engine::DestroyImmediate(dialog);
    EXPECT_NO_THROW(Post(MergeFail)) << "it no longer listens";
}

TEST_F(UpdateDialogTest, ADownloadOfJustTheBorderStartsUnaskedAndCountsInKilobytes) {
    OfferPatchOf(UpdateDialog::kDownloadSizeBorder);
    Open();
    ASSERT_TRUE(AwaitPanel("Error"));

    EXPECT_FALSE(Shows("Download"));
    // The border is 20480 KB, which is 20480 * 1024 = 20971520 bytes. A download of exactly that
    // size still counts as small, both for the question and for the unit.
    EXPECT_EQ(TextOf("Error/Tips"), Format(kText.Confirm_DownloadingPatchesRetry_KB, 20480.0));
    EXPECT_EQ(Fill(), 0);
    appLog.TakeErrors();
}

TEST_F(UpdateDialogTest, OneByteMoreWaitsForLeaveAndCountsInMegabytes) {
    OfferPatchOf(UpdateDialog::kDownloadSizeBorder + 1);
    Open();
    ASSERT_TRUE(AwaitPanel("Download"));
    // 20971521 bytes are a trace over 20 MB, which the text rounds to the same figure as 20.0.
    EXPECT_EQ(TextOf("Download/Tips"), Format(kText.Confirm_PatchDownloadTips_MB, 20.0));

    UpdateManager::Next();
    EXPECT_EQ(TextOf("Tips"), Format(kText.Tips_DownloadingPatches_MB, 20.0, 0.0));
    ASSERT_TRUE(AwaitPanel("Error"));
    EXPECT_EQ(TextOf("Error/Tips"), Format(kText.Confirm_DownloadingPatchesRetry_MB, 20.0));
    appLog.TakeErrors();
}

TEST_F(UpdateDialogTest, EveryFailureOffersARetry) {
    // The real update is over before steps are posted by hand, so none of its own steps mixes in.
    OpenAndFinish();
    const std::tuple<UpdateManagerStep, std::string_view, std::string_view> failures[] = {
        {DownloadMainUpdateMetaFail, kText.Tips_DownloadMainUpdateMetaError,
         kText.Confirm_DownloadMainUpdateMetaErrorInfo},
        {DownloadAppUpdateMetaFail, kText.Tips_CheckAppUpdateError, kText.Confirm_CheckAppUpdateErrorInfo},
        {DownloadSubUpdateMetaFail, kText.Tips_DownloadSubResUpdateMetaError,
         kText.Confirm_DownloadSubResUpdateMetaErrorInfo},
        {DownloadPatchesFail, kText.Tips_DownloadingPatchesError, kText.Confirm_DownloadingPatchesRetry_KB},
        {CheckDownloadPatchesError, kText.Tips_CheckCachedResError,
         kText.Confirm_CheckCachedResErrorRetry_KB},
        {MergeFail, kText.Tips_MergePatchesError, kText.Confirm_MergePatchesErrorInfo},
    };
    for (const auto& [step, tip, message] : failures) {
        SCOPED_TRACE(ToText(step));
        Post(step);
        EXPECT_FALSE(Shows("Loading"));
        EXPECT_EQ(TextOf("Tips"), tip);
        // The sizes read 0.0 because the finished update has left nothing to download.
        EXPECT_EQ(TextOf("Error/Tips"), Format(message, 0.0));

        Tap(Part("Error/Retry"));
        // The exchange sets the counter back to 0, so that the next failure is again checked for
        // exactly one continuation.
        EXPECT_EQ(std::exchange(continuations, 0), 1);
        EXPECT_FALSE(Shows("Error"));
    }
}

TEST_F(UpdateDialogTest, EveryTapAsksForTheApplicationUpdateAgain) {
    site.Ship(package, 1000000, {});
    site.folder.Write("main/appupdate.meta", R"({"sample": [{"version": "2.0.0", "latestversion": "2.0.0",
        "media": "", "appurl": "", "packageurl": "", "sdkparam": ""}]})");
    Open();
    ASSERT_TRUE(AwaitPanel("AppUpdate"));
    EXPECT_EQ(TextOf("AppUpdate/Tips"), kText.Confirm_HasNewAppVersion);

    // The agent never answers, so the second tap comes while the first request is still open. It
    // must go out all the same.
    Tap(Part("AppUpdate/Confirm"));
    Tap(Part("AppUpdate/Confirm"));
    EXPECT_EQ(platformRequests, std::vector<std::string>(2, "AppUpdate"));
}

TEST_F(UpdateDialogTest, NothingToDownloadIsAFullBarAndNothingToMergeAnEmptyOne) {
    OpenAndFinish();
    // With a total of 0 there is no share to work out, so the step decides: empty for a merge,
    // full for a download. Merge goes first, so the full bar after it cannot be left over from the
    // finished update.
    Post(Merge);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(TextOf("Tips"), kText.Tips_MergePatches);

    Post(DownloadPatches);
    EXPECT_EQ(Fill(), 1);
    EXPECT_EQ(TextOf("Tips"), Format(kText.Tips_DownloadingPatches_KB, 0.0, 0.0));
}

TEST_F(UpdateDialogTest, CatchesUpAtItsFirstFrameAndBearsMissingPicturesAndRecords) {
    std::filesystem::remove_all(package.Path("resources/BackgroundImages"));
    // Announced before there is a dialog to hear it. The dialog has to pick up the current step at
    // its first frame and show the matching panel.
    UpdateManager::PostEvent(HasNewAppVersion);
    Engine::Resources::Open(package.Path("resources"));
    Open();
    Step();

    EXPECT_FALSE(ImageOf("Background").sprite);
    EXPECT_EQ(TextOf("MainVersion"), Format(kText.MainVersionText, "0.0.0"));
    EXPECT_TRUE(Shows("AppUpdate"));
}

TEST_F(UpdateDialogTest, TheVoiceStepTakesTheDefaultsUnasked) {
    OpenAndFinish();
    Post(SelectVoicePackage);

    EXPECT_FALSE(Shows("Voice"));
    // No frame passes after Post, so the defaults are stored and the step is continued within the
    // announcement itself.
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(StoredSettings::GetString("VoiceLangCode"), "ja_JP_Overseas");
    EXPECT_EQ(StoredSettings::GetInt("SelectedCharacterDisplay"), 1);
}

TEST_F(UpdateDialogTest, TheHiddenPanelsWork) {
    site.Ship(package, 1000000, {{"a", "1"}});
    // These 512 * 1024 bytes are the 0.5 MB that the voice panel shows below.
    site.Publish("audio-zh_Hans", 1000000, {{"voice", Testing::Noise(512 * 1024)}});
    site.Announce("audio-zh_Hans", /*required=*/false);
    OpenAndFinish();

    // The posted step supplies the continuation that a panel's button runs. The panel itself is
    // switched on by hand, since the voice step goes on without showing it.
    Post(CheckNewVersion);
    Part("Voice")->SetActive(true);
    Tap(Part("Voice/Japanese"));
    Tap(Part("Voice/Chinese"));
    EXPECT_EQ(TextOf("Voice/Tips"), Format(kText.Confirm_VoicePackageSize_MB, 0.5));
    Tap(Part("Voice/Confirm"));
    EXPECT_TRUE(UpdateManager::GetUpdateStateCheck("audio-zh_Hans"));
    EXPECT_EQ(StoredSettings::GetString("VoiceLangCode"), "zh_Hans");
    // Unlike the unasked defaults, a choice made on the panel stores the language alone.
    EXPECT_FALSE(StoredSettings::HasKey("SelectedCharacterDisplay") || Shows("Voice"));
    EXPECT_EQ(continuations, 1);

    Post(CheckNewVersion);
    Part("Break")->SetActive(true);
    Tap(Part("Break/Confirm"));
    EXPECT_TRUE(Shows("Break")) << "its button answers a cancelled touch, not a click";
    // The touch begins on the button and is then cancelled, which closes the panel and continues
    // the step a second time.
    for (const auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Canceled}) {
        Touch(0, Engine::InputDevice::ScreenPointOf(*Part("Break/Confirm")), phase);
    }
    EXPECT_FALSE(Shows("Break"));
    EXPECT_EQ(continuations, 2);
}

} // namespace
} // namespace Quarlow::G7::Update
