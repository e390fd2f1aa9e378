/*
 * Runs the Lua client through a login and a series of echoes against a game server, once for each
 * peer in the list at the end. Messages sent before the login are held and must come back after it
 * in their order. The peers vary encryption, the server's way of sending and the cipher settings,
 * which the client reads from app.json.
 */
#include "net/net_test.h"
#include "servers/game/game_server.h"

namespace Quarlow::Net {
namespace {

using namespace Servers;

struct Peer {
    std::string name;
    GameOptions options;
    // The peers that work byte by byte lower this to 20000, as 1 MiB would pass in single bytes.
    int largestEcho = 1 << 20;
};

class HandshakeTest : public Testing::NetTest, public testing::WithParamInterface<Peer> {
protected:
    HandshakeTest() {
        // The file is written just for a counter other than 1, so a peer that changed the nonce
        // alone would leave the client on its defaults.
        if (const Wire::CipherSettings& cipher = GetParam().options.cipher; cipher.initialCounter != 1) {
            package.Write("app.json",
                          Format(R"({{"settings": {{"net": {{"nonce": "{0}", "initialCounter": {1}}}}}}})",
                                 cipher.nonce, cipher.initialCounter));
        }
    }
};

TEST_P(HandshakeTest, LogsInSendsHeldMessagesInOrderAndEchoes) {
    const GameServer server(GetParam().options);
    Connect(server.Port());
    RunLua("for type = 301, 303 do client:SendLuaProtocol(message(type, 'held')) end");

    ASSERT_EQ(PopType(), Wire::SLogin);
    RunLua(R"(
        assert(client:GetClientConnected() and select(2, Codec.ReadInt64(received)) == 1)
        assert(#received:ReadProtocolString() == 32)
        local bare = Buffer.Create(0, 0)
        Codec.WriteUInt32(bare, 0xFFFFFFFF)
        client:SendLuaProtocol(bare)
    )");
    // The message without a body was sent after the login, so it comes behind the three held ones.
    for (const std::uint32_t type : {301U, 302U, 303U, 0xFFFFFFFF}) {
        ASSERT_EQ(PopType(), type);
    }
    RunLua("assert(not Codec.ReadByte(received))");

    // With these the frame ends just before, at and just after the end of a keystream block.
    for (const int size : {0, 50, 51, 52, 6144, GetParam().largestEcho}) {
        // The pattern has 7 bytes, among them 0 and 255. For size 50 it is repeated 50 // 7 + 1 =
        // 8 times and the 56 bytes are cut to 50.
        RunLua(Format(R"(text = ("\0\255abc12"):rep({0} // 7 + 1):sub(1, {0})
                         client:SendLuaProtocol(message(300, text)))",
                      size));
        ASSERT_EQ(PopType(), 300U);
        RunLua("assert(received:ReadProtocolString() == text and not Codec.ReadByte(received))");
    }
    RunLua("assert(client:Pop() == nil and not client:GetOfflineInfo().setTag)");
    EXPECT_EQ(appLog.Has("Quarlow.Net.TCP.Def.Protocol.Common.CExchange"), GetParam().options.secure);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, HandshakeTest,
    testing::Values(Peer{"Secure"}, Peer{"Eager", {.eager = true}}, Peer{"Plain", {.secure = false}},
                    Peer{"SecureByteByByte", {.byteByByte = true}, 20000},
                    Peer{"PlainByteByByte", {.secure = false, .byteByByte = true}, 20000},
                    Peer{"OtherSettings", {.cipher = {"abcdefghijkl", 4000000000}}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quarlow::Net
