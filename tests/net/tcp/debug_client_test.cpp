/*
 * Drives the debug link from Lua against a listening socket and reads the effects from the raw
 * bytes, the popped texts and the app log. A text travels behind a 32-bit length that counts its
 * own four bytes. The two directions end separately, and a later send warns which side is closed.
 */
#include "net/net_manager.h"
#include "net/net_test.h"

namespace Quarlow::Net::TCP {
namespace {

using Servers::Wire::Int32;

class DebugClientTest : public Testing::NetTest {
protected:
    void Open(int port) { RunLua(Format("link = Net.ConnectToDbgServer('127.0.0.1', {0})", port)); }

    /// Sends texts until that gives the warning.
    bool Warns(const std::string& warning) {
        return StepUntil([&] {
            RunLua("link:SendDebugProto('lost')");
            return appLog.Has("[Warn] [ProtocolDebug]: " + warning);
        });
    }
};

TEST_F(DebugClientTest, ExchangesTextsAndOutlivesTheManager) {
    Open(listener.Port());
    NetManager::OnDestroy();
    RunLua("link:SendDebugProto('ping') link:SendDebugProto('') link:SendDebugProto('é')");
    const Servers::Socket peer = listener.Accept().value();
    // The length for "ping" is 4 + 4 = 8, and for the two UTF-8 bytes of é it is 4 + 2 = 6. The
    // empty text between them puts nothing on the wire.
    EXPECT_EQ(peer.Read(14), Int32(8) + "ping" + Int32(6) + "é");

    peer.Write(Int32(5) + "a" + Int32(4) + Int32(7) + "x");
    EXPECT_TRUE(Eventually("link:Pop() == 'a'"));
    EXPECT_TRUE(Eventually("link:Pop() == ''"));
    RunLua("assert(link:Pop() == nil)");
    peer.Write("yz");
    EXPECT_TRUE(Eventually("link:Pop() == 'xyz'"));

    RunLua("link:Close()");
    EXPECT_EQ(peer.ReadToEnd(), "");
    EXPECT_TRUE(Warns("tcp client closed!"));
}

TEST_F(DebugClientTest, AnImpossibleLengthEndsTheReceiveSide) {
    // 3 is less than the prefix itself, and the last value is one byte over 16 MiB.
    for (const std::uint32_t length : {3U, 0xFFFFFFFFU, (16U << 20) + 1}) {
        Open(listener.Port());
        const Servers::Socket peer = listener.Accept().value();
        peer.Write(Int32(length));
        ASSERT_TRUE(Eventually("link:IsProtoDebugServerClosed()"));
        EXPECT_TRUE(appLog.TakeError("OnReadException"));
    }
    EXPECT_TRUE(Warns("tcp server closed!"));
}

TEST_F(DebugClientTest, AFailedConnectClosesOnlyTheClientSide) {
    const int port = listener.Port();
    listener.Interrupt();
    Open(port);
    EXPECT_TRUE(Warns("tcp client closed!"));
    EXPECT_TRUE(appLog.Has("Quarlow.Net.TCP.ProtocolDebug: Server timeout"));
    RunLua("assert(not link:IsProtoDebugServerClosed())");
}

} // namespace
} // namespace Quarlow::Net::TCP
