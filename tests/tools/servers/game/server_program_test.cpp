#include "net/net_test.h"
#include "support/child_process.h"

#include <csignal>

namespace {

using GameServerProgram = Testing::NetTest;

TEST_F(GameServerProgram, PrintsItsAddressAndServesUntilSignalled) {
    Testing::ChildProcess server({THORNWAKE_GAME_SERVER});
    ASSERT_TRUE(StepUntil([&] { return server.Output().ends_with('\n'); }));
    const std::string host = "127.0.0.1:";
    ASSERT_THAT(server.Output(), testing::StartsWith(host));
    Connect(std::stoi(server.Output().substr(host.size())));
    EXPECT_EQ(PopType(), Servers::Wire::SLogin);
    server.SendSignal(SIGTERM);
    EXPECT_EQ(server.Wait().status, 0);
    EXPECT_TRUE(Eventually("client:IsServerClosed()"));
}

} // namespace
