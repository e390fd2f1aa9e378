#include "support/child_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace Testing {
namespace {

using Words = std::vector<std::string>;

TEST(ServerProgram, TakesTheNumbersOfItsRangesAndRefusesTheRest) {
    const ScratchFolder site;
    const Words game{THORNWAKE_GAME_SERVER};
    const Words update{THORNWAKE_UPDATE_SERVER, site.Path()};
    const std::string port = "--port takes a whole number from 0 to 65535, not ";
    const struct {
        Words program;
        Words options;
        std::string error; ///< None when it serves.
    } cases[] = {
        {game, {"--port", "+0"}, ""},
        {game, {"--counter", "010"}, ""},
        {game, {"--counter", "4294967295"}, ""},
        {update, {"--port", "00"}, ""},
        {update, {"--slow", "010"}, ""},
        {game, {"--port", "65536"}, port + "\"65536\""},
        {game, {"--port", "0x50"}, port + "\"0x50\""},
        {update, {"--port", "-1"}, port + "\"-1\""},
        {update, {"--port", ""}, port + "\"\""},
        {game, {"--counter", "-1"}, "--counter takes a whole number from 0 to 4294967295, not \"-1\""},
        {game, {"--counter", ""}, "--counter takes a whole number from 0 to 4294967295, not \"\""},
        {update,
         {"--slow", "1e3"},
         "--slow takes a whole number of milliseconds from 0 to 4294967295, not \"1e3\""},
    };
    for (const auto& [program, options, error] : cases) {
        Words command = program;
        command.insert(command.end(), options.begin(), options.end());
        SCOPED_TRACE(testing::PrintToString(command));
        ChildProcess server(command);
        if (error.empty()) {
            ASSERT_TRUE(WaitUntil([&] { return server.Output().ends_with('\n'); }));
            EXPECT_THAT(server.Output(), testing::HasSubstr("127.0.0.1:"));
            server.SendSignal(SIGTERM);
        }
        const ProcessResult result = server.Wait();
        EXPECT_EQ(result.status, error.empty() ? 0 : 2) << result.errors;
        EXPECT_THAT(result.errors, testing::HasSubstr(error));
    }
}

} // namespace
} // namespace Testing
