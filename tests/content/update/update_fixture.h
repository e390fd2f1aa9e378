#pragma once

#include "base/format.h"
#include "content/fs/mirv_fs.h"
#include "content/update/startup/update_fsm.h"
#include "content/update/update_manager.h"
#include "support/child_process.h"
#include "support/client/client_test.h"
#include "support/update/update_site.h"

namespace Quarlow::FileSystem::Update {

/// An application that ships version 1.0.0 of "main", and the site that updates it.
class UpdateTest : public Testing::ClientTest {
protected:
    using Fault = Servers::Fault;
    using Stage = UpdateManagerStep;

    static constexpr std::uint32_t kShipped = 1000000;
    static constexpr std::uint32_t kNewer = 1000100;
    static constexpr char kPatch[] = "/main/1000100.zip";
    static constexpr char kCachedPatch[] = "gamedata/main/cache/1000100.zip";

    void SetUp() override {
        site.Ship(package, kShipped, {{"a", "shipped a"}, {"b", "shipped b"}});
        ClientTest::SetUp();
        StartPlatform();
        StartFileSystem();
        for (const EnumEntry& entry : EnumEntries<Stage>().subspan(1)) {
            UpdateManager::EventOf(static_cast<Stage>(entry.value)).Subscribe([this] {
                steps += ToText(UpdateManager::Step()) + " ";
            });
        }
    }

    /// Publishes a version with a patch that is large enough to resume. Returns the patch's size.
    std::int64_t PublishNewer() {
        return site.Publish("main", kNewer, {{"a", "newer a"}, {"large", Testing::Noise(600'000)}});
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        return StepUntil([&] {
            if (!machine_->Terminated()) {
                machine_->Update();
            }
            return condition();
        });
    }

    /// Goes on, giving leave to download, until the machine has ended or waits. Returns the step it is then
    /// in.
    Stage Resume() {
        UpdateManager::Next();
        EXPECT_TRUE(RunUntil([&] {
            const Stage step = UpdateManager::Step();
            if (step == Stage::HasNewVersion) {
                UpdateManager::Next();
            }
            return machine_->Terminated() || step == Stage::HasNewAppVersion ||
                   step == Stage::CheckDownloadPatchesError || EnumName(step).ends_with("Fail");
        }));
        return UpdateManager::Step();
    }

    /// Ends this run, and gives what the next one prints: its steps, then a line for each address.
    std::string StartAgain(std::vector<std::string> addresses) {
        StopEngine();
        addresses.insert(addresses.begin(), {NEXT_START, package.Path(), data.Path()});
        const Testing::ProcessResult result = Testing::RunProcess(addresses);
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.output;
    }

    static std::string Read(std::string_view address) {
        return MirvFS::IsFileExist(address) ? MirvFS::OpenFile(address)->ReadToEnd() : "(none)";
    }

    Testing::UpdateSite site;
    std::string steps; ///< Those posted so far, each followed by a blank.

private:
    std::shared_ptr<UpdateFSM> machine_ = FSM::FSM::CreateFSM<UpdateFSM>();
};

} // namespace Quarlow::FileSystem::Update
