#include "support/child_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <span>

namespace Testing {
namespace {

using Words = std::vector<std::string>;

struct Case {
    Words program;
    Words options;
    std::string error; ///< None when it serves.
};

/// Each case serves until signalled, or ends at once with 2 and its error.
void ExpectOutcomes(std::span<const Case> cases) {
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

/// Waits for the address that the server prints, and gives its port.
std::string PortOf(const ChildProcess& server) {
    EXPECT_TRUE(WaitUntil([&] { return server.Output().ends_with('\n'); }));
    const std::string address = server.Output();
    const std::size_t colon = address.rfind(':');
    return address.substr(colon + 1, address.size() - colon - 2);
}

TEST(ServerProgram, TakesTheNumbersOfItsRangesAndRefusesTheRest) {
    const ScratchFolder site;
    const Words game{THORNWAKE_GAME_SERVER};
    const Words update{THORNWAKE_UPDATE_SERVER, site.Path()};
    const std::string port = "--port takes a whole number from 0 to 65535, not ";
    const Case cases[] = {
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
    ExpectOutcomes(cases);
}

TEST(ServerProgram, RefusesWhatItCouldNeverServeBeforeItListens) {
    const ScratchFolder site;
    const Words game{THORNWAKE_GAME_SERVER};
    const Words update{THORNWAKE_UPDATE_SERVER, site.Path()};
    const std::string kind = "--fault takes a kind of ErrorStatus, Cut, Stall, IgnoreRange or Corrupt, not ";
    const std::string path =
        "--fault takes a path that begins with \"/\" and stays inside the folder, such as "
        "\"/main/patch.meta\", not ";
    const Case cases[] = {
        {update, {"--fault", "/main/patch.meta", "Cut", "--fault", "/main/patch.meta", "Stall"}, ""},
        {update, {"--fault", "//main/./patch.meta", "IgnoreRange"}, ""},
        {game, {"--nonce", "012345678901"}, ""},
        {update, {"--fault", "/main/patch.meta", "Slow"}, kind + "\"Slow\""},
        {update, {"--fault", "/main/patch.meta", "cut"}, kind + "\"cut\""},
        {update, {"--fault", "/main/patch.meta", ""}, kind + "\"\""},
        {update, {"--fault", "main/patch.meta", "Cut"}, path + "\"main/patch.meta\""},
        {update, {"--fault", "", "Cut"}, path + "\"\""},
        {update, {"--fault", "/", "Cut"}, path + "\"/\""},
        {update, {"--fault", "/../main/patch.meta", "Cut"}, path + "\"/../main/patch.meta\""},
        {update, {"--fault", "/main/patch.meta"}, "--fault"},
        {{THORNWAKE_UPDATE_SERVER, ""}, {}, "FOLDER takes a path, not \"\""},
        {{THORNWAKE_UPDATE_SERVER, site.Path("none")},
         {},
         "FOLDER: Directory does not exist: \"" + site.Path("none") + "\""},
        {game, {"--nonce", "0123456789012"}, "--nonce takes a text of 12 bytes, not \"0123456789012\""},
        {game, {"--nonce", ""}, "--nonce takes a text of 12 bytes, not \"\""},
    };
    ExpectOutcomes(cases);
}

TEST(ServerProgram, RefusesAPortThatAnotherHolds) {
    const ScratchFolder site;
    const Words game{THORNWAKE_GAME_SERVER};
    const Words update{THORNWAKE_UPDATE_SERVER, site.Path()};
    const std::pair<Words, Words> programs[] = {{game, {"--nonce", "0"}},
                                                {update, {"--fault", "/main/patch.meta", "Slow"}}};
    for (const Words& first : {game, update}) {
        ChildProcess holder(first);
        const std::string port = PortOf(holder);
        for (const auto& [program, wrong] : programs) {
            Words second = program;
            second.insert(second.end(), {"--port", port});
            SCOPED_TRACE(testing::PrintToString(second));
            const ProcessResult refused = RunProcess(second);
            EXPECT_EQ(refused.status, 1);
            EXPECT_THAT(refused.errors,
                        testing::HasSubstr("Cannot listen on port " + port + ": Address already in use"));
            // The command line is read first.
            second.insert(second.end(), wrong.begin(), wrong.end());
            EXPECT_EQ(RunProcess(second).status, 2);
        }
        holder.SendSignal(SIGTERM);
        EXPECT_EQ(holder.Wait().status, 0);
    }
}

} // namespace
} // namespace Testing
