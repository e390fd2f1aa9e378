/*
 * Covers what the start of the program does when the server announces a newer application. A
 * scripted channel replaces the platform's agent, records the calls it gets and returns a preset
 * answer. One test checks that an optional version is merely visible to scripts; the other, that a
 * required one halts the start and that the update is then requested through the channel, the shop
 * or a web address, depending on channel and answer.
 */
#include "app/channel/platform_manager.h"
#include "content/update/update_fixture.h"
#include "engine/scene/system/application.h"

namespace Quarlow::FileSystem::Update {
namespace {

/// A channel that answers as it is told, and notes what it is asked.
struct ScriptedChannel : IAgent {
    void Invoke(const std::string& name, const std::string& json) override {
        calls.push_back(name + " " + json);
    }
    void Invoke_v2(const std::string& name, const std::string& json,
                   SDKCallBack::Callback callback) override {
        Invoke(name, json);
        // The answer is handed over to the script thread and not delivered inside this call, so a
        // test has to step before it looks at the effects.
        PlatformManager::RunOnScriptThread({std::move(callback), name, json, answer});
    }
    // Gives the same medium whatever is asked, which selects the entry with "media": "shop".
    std::optional<std::string> GetData(const std::string&, const std::string&) override { return "shop"; }
    std::optional<std::string> GetChannel() override { return id; }

    std::string id;
    std::string answer;
    std::vector<std::string> calls;
};

using AppUpdateTest = UpdateTest;

TEST_F(AppUpdateTest, ANewerApplicationThatIsNotRequiredOnlyShowsToScripts) {
    RunLua("assert(not Quarlow.FileSystem.Update.UpdateManager.HasLatestAppVersion())");
    // "version" decides whether an update is required, "latestversion" whether one is offered. The
    // running version is below 1.0.1 but not below 1.0.0, so the start goes on.
    site.folder.Write("main/appupdate.meta",
                      R"({"com.example.test": [{"version": "1.0.0", "latestversion": "1.0.1"}]})");
    EXPECT_EQ(Resume(), Stage::Clean);
    RunLua("assert(Quarlow.FileSystem.Update.UpdateManager.HasLatestAppVersion())");
}

TEST_F(AppUpdateTest, ARequiredOneStopsTheStartAndIsFetchedInTheChannelsWay) {
    auto agent = std::make_unique<ScriptedChannel>();
    // Ownership moves to PlatformManager on the next line; the reference is kept to set answers
    // and read the calls.
    ScriptedChannel& channel = *agent;
    PlatformManager::Start(std::move(agent));
    // The keys stand in the order in which an entry is written out, because the channel's recorded
    // call is compared as text.
    const std::string entry = R"({"version":"1.0.1","latestversion":"2.0.0","appurl":"http://app",)"
                              R"("packageurl":"http://package","sdkparam":"x","media":"shop"})";
    site.folder.Write("main/appupdate.meta",
                      R"({"com.example.test": [{"version": "1.0.0"}, )" + entry + "]}");

    EXPECT_EQ(Resume(), Stage::HasNewAppVersion);
    // Resuming again does not get past the required update, and nothing is mounted.
    EXPECT_EQ(Resume(), Stage::HasNewAppVersion);
    EXPECT_EQ(Read("a"), "(none)");

    const std::string ask = "AppUpdate " + entry;
    const std::string store = R"(rateToShop {"marketPkg":"http://app","packageurl":"http://package"})";
    // The channel is asked first in each case. After that come the shop call, an opened address or
    // nothing, depending on the channel id and on "retValue". The case that opens an address
    // stands last, as the test does not reset the last opened address between cases.
    const struct {
        const char* id;
        const char* answer;
        std::vector<std::string> calls;
        const char* opened;
    } cases[] = {
        {"610002", R"({"retValue": true})", {ask}, ""},
        {"none", "{}", {ask, store}, ""},
        {"610003", R"({"retValue": false})", {ask, store}, ""},
        {"610002", "{}", {ask}, "http://app"},
    };
    for (const auto& [id, answer, calls, opened] : cases) {
        channel.id = id;
        channel.answer = answer;
        channel.calls.clear();
        RunLua("Quarlow.FileSystem.Update.UpdateManager.ExecuteAppUpdate()");
        Step(2);
        EXPECT_EQ(channel.calls, calls) << id;
        EXPECT_EQ(Engine::Application::LastOpenedUrl(), opened) << id;
    }
}

} // namespace
} // namespace Quarlow::FileSystem::Update
