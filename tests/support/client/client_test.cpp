/*
 * Sets up the client for a test and ships and mounts its content packages. Files go into the
 * scratch package under "gamedata/", where each content package has a folder of its own.
 */
#include "support/client/client_test.h"

#include "app/root/client.h"
#include "base/text.h"
#include "content/fs/mirv_fs.h"
#include "content/update/update_manager.h"

namespace Testing {

using Quarlow::FileSystem::MirvFS;

std::string ClientTest::WriteContent(std::string_view address, std::string_view bytes) {
    // "a.txt" becomes "gamedata/main/a.txt", and "res:a.txt" becomes "gamedata/res/a.txt".
    const std::string inMain = address.find(':') == std::string_view::npos ? "main/" : "";
    return package.Write("gamedata/" + inMain + Base::Replace(address, ":", "/"), bytes);
}

void ClientTest::StartFileSystem() {
    Quarlow::FileSystem::Update::UpdateManager::SetMainUpdateStateCheck(true);
    // The file system is static, so a second call must not initialise it again.
    if (!MirvFS::HasInternalRoot()) {
        MirvFS::InitLogDelegate();
        MirvFS::Init();
    }
}

void ClientTest::MountContent(const std::string& name) {
    // A record that the test shipped itself is kept.
    if (!package.Exists("gamedata/" + name + "/version.meta")) {
        WriteContent(name + ":version.meta", R"({"name": ")" + name + R"(", "version": 1000000,
            "fromversion": 0, "versionserver": [], "downloadserver": []})");
    }
    StartFileSystem();
    const Base::Task<bool> mounting = MirvFS::CreateResOverLayFileSystem(name);
    ASSERT_TRUE(StepUntil([&] { return mounting.IsCompleted(); }));
    ASSERT_TRUE(mounting.Result());
}

void ClientTest::SetUp() {
    Quarlow::RegisterClient();
    EngineTest::SetUp();
}

} // namespace Testing
