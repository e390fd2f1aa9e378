/*
 * Plays the game server on the test's own thread and checks the client's login, message order,
 * closing, heartbeats and time-outs against it. Open connects a client from Lua and accepts it,
 * and LogIn also does the handshake and takes the login answer, so that tests start with no
 * message waiting. The same client is held here and in the Lua global, which matters to the tests
 * that check when it is released. Heartbeat tests mostly pass made-up times to the checks instead
 * of waiting, and Cause gives the recorded end of the link as one string.
 */
#include "android/java/activity.h"
#include "android/java/java_layer.h"
#include "app/channel/agents/android_agent.h"
#include "app/channel/platform_manager.h"
#include "engine/scene/system/device.h"
#include "engine/scene/system/screen.h"
#include "net/net_manager.h"
#include "net/net_test.h"
#include "support/patience.h"

namespace Quarlow::Net::TCP {
namespace {

using namespace Servers::Wire;
using namespace std::string_literals;
using Servers::GameConnection;
using testing::HasSubstr;
using Testing::WaitUntil;

class GameClientTest : public Testing::NetTest {
protected:
    GameClientTest() { package.Write("app.json", R"({"version": "1.2.3"})"); }

    /// Makes `client`, here and in Lua.
    GameConnection Open(const Servers::GameOptions& options = {}) {
        // The connection is started before it is accepted, which lets one thread play both sides:
        // it waits at the listener until Accept takes it.
        Connect(listener.Port());
        client = RunLua<std::shared_ptr<Client>>("return client");
        return Accept(options);
    }

    GameConnection LogIn(const Servers::GameOptions& options = {}) {
        GameConnection peer = Open(options);
        peer.Handshake();
        EXPECT_EQ(PopType(), SLogin);
        return peer;
    }

    // The code and the reason are joined by a space. While no end has been recorded the result is
    // "-2 ", with an empty reason behind the space.
    std::string Cause() {
        return RunLua<std::string>(R"(local info = client:GetOfflineInfo()
                                      return info.offtype .. " " .. info.offReason)");
    }

    /// Shows that the client has sent nothing else since its last message.
    void ExpectQuiet(GameConnection& peer) {
        // Messages arrive in order, so anything the client had sent earlier would be received in
        // place of the marker 999.
        RunLua("client:SendLuaProtocol(message(999, ''))");
        EXPECT_EQ(peer.Receive().value().type, 999U);
    }

    // Counts from the fixed start, so all the times in a test share one origin. Negative seconds
    // stand for a clock that was set back.
    DateTime At(double seconds) const {
        return DateTime(start.Ticks() + static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond));
    }

    /// Restarts both silences at `At(0)`.
    void ExchangeMessages(GameConnection& peer) {
        // One message goes each way because the two silences are separate: CheckCHeart looks at
        // what the client sent, CheckSHeart at what it received.
        client->CheckCHeart(At(0));
        ExpectQuiet(peer);
        peer.Send({300});
        EXPECT_EQ(PopType(), 300U);
    }

    std::shared_ptr<Client> client;
    const DateTime start = DateTime::UtcNow();
};

// Without the optional table, the device and system fields come from Device and the tail is three
// zero bytes. With it, the table's values replace them, and its plat "p" is sent instead of the
// fifth argument "relogin". Texts carry their length in front, so "p" is 01 70.
TEST_F(GameClientTest, TheLoginRequestIsTheFirstFrameAndIsReportedAsAStep) {
    using Engine::Device;
    PlatformManager::Start(std::make_unique<AndroidAgent>());
    Android::JavaLayer::SetAnswer(Android::kActivityClass, "UploadEvent_TA");
    const auto request = [](const std::string& head, const std::string& osver, const std::string& tail) {
        return Message{CLogin, Text("ada") + Text("pass") + head + Int32(2) + Text(Device::Model()) +
                                   Text(Engine::Screen::ResolutionText()) + Text(osver) +
                                   Text(Device::InternetReachability()) + Text("") + Text("1.2.3") + tail};
    };
    // The s suffix keeps the zero bytes of the tail; as a plain C string it would be empty.
    EXPECT_EQ(Open().Receive(), request(Text("shop") + Text(Device::UniqueIdentifier()) + Text("") + Text(""),
                                        Device::OperatingSystem(), "\0\0\0"s));
    ASSERT_TRUE(StepUntil([] { return !Android::JavaLayer::Calls().empty(); }));
    EXPECT_THAT(*Android::JavaLayer::Calls().back().arguments.at(0).AsText(), HasSubstr("GameLogin"));

    RunLua(Format(R"(client = Net.ConnectToServer("localhost", {0}, "ada", "pass", "relogin",
        {{plat = "p", deviceId = "d", channelId = "c", imei = "i", osver = "v", oaid = "o", media = "m"}})
        assert(client:GetUsername() == "ada" and client:GetHostName() == "localhost" and client:GetPort() == {0}))",
                  listener.Port()));
    EXPECT_EQ(Accept().Receive(), request("\1p\1d\1c\1i", "v", "\1\1o\1m"));
}

// Sending empties the script's buffer, so it can be filled again. Its next content, the two bytes
// of 1, is too short for a message type and the send raises, but the bytes stay. Two more make 00
// 01 00 02, which goes out as type 0x10002 with no body. Both messages are sent before the
// handshake and arrive after it, in order.
TEST_F(GameClientTest, MessagesAreTakenOverAndHeldUntilTheFirstAnswer) {
    GameConnection peer = Open();
    RunLua(R"(
        local buffer = message(301, "a")
        client:SendLuaProtocol(buffer)
        assert(not Codec.ReadByte(buffer))
        Codec.WriteInt16(buffer, 1)
        assert(not pcall(client.SendLuaProtocol, client, buffer) and not pcall(client.SendLuaProtocol, client))
        Codec.WriteInt16(buffer, 2)
        client:SendLuaProtocol(buffer)
    )");
    peer.Handshake();
    EXPECT_EQ(peer.Receive(), (Message{301, "\1a"}));
    EXPECT_EQ(peer.Receive(), (Message{0x10002}));
    peer.Send({SLogin, Int64(5) + Text("again") + Int32(0) + Int32(2)});
    // The first of the two is the answer from the handshake, which nobody has taken yet.
    EXPECT_EQ(PopType(), SLogin);
    EXPECT_EQ(PopType(), SLogin);
    RunLua(R"(local bye = Quarlow.Net.TCP.Def.Protocol.Common.COffline()
              bye.offtype = 1
              client:SendSystemProtocol(bye))");
    EXPECT_EQ(peer.Receive(), (Message{COffline, Int32(1)}));
}

TEST_F(GameClientTest, ABadBuiltInMessageIsDroppedAndTheLinkGoesOn) {
    GameConnection peer = LogIn();
    // The notice lacks its reason and the key has 5 bytes instead of 32. Neither they nor the
    // heartbeat reach the script, whose next message is 300, and the incomplete notice leaves no
    // cause behind.
    peer.Send({SOffline, Int32(3)});
    peer.Send({SExchange, Text("short")});
    peer.Send({Heart});
    peer.Send({300});
    EXPECT_EQ(PopType(), 300U);
    ExpectQuiet(peer);
    EXPECT_TRUE(appLog.TakeError("ended unexpectedly"));
    EXPECT_TRUE(appLog.TakeError("Key length must be 32. Actual: 5"));

    // A later salt can make the link plain again, and a key alone does not undo that.
    peer.Send({SSalt, Text("") + Int32(2)});
    // The salt itself still travels under the old keys, so the peer drops them only after sending
    // it.
    peer.outgoing.SetKey("");
    peer.incoming.SetKey("");
    peer.Send({SExchange, Text(std::string(32, 'k'))});
    peer.Send({301});
    EXPECT_EQ(PopType(), 301U);
    ExpectQuiet(peer);
    EXPECT_EQ(Cause(), "-2 ");
}

// The length includes the type. On a plain link type 300 is a varint of two bytes, so 1 is too
// short; on a secure link the type has four bytes, so 3 is too short. The largest cases are one
// byte over 16 MiB and values that are negative as signed 32-bit numbers. A varint whose fifth
// byte is 0x10 does not fit in 32 bits, and fails as a length or as a type.
TEST_F(GameClientTest, ABadFrameGivesItsCauseAndEndsAllReading) {
    const std::string badLength = "104 OnReceive. Protocol 300 Data Length Reading Error.";
    const std::string badVarint = "102 CodedInputStream encountered a malformed varint.";
    const std::tuple<bool, std::string, std::string> cases[] = {
        {false, Varint(0) + Varint(300), badLength},
        {false, Varint(1) + Varint(300), badLength},
        {false, Varint((16 << 20) + 1) + Varint(300), badLength},
        {false, Varint(0x80000000) + Varint(300), badLength},
        {false, "\xFF\xFF\xFF\xFF\x10", badVarint},
        {false, "\x09\xFF\xFF\xFF\xFF\x10", badVarint},
        {true, Int32(0) + Int32(300), badLength},
        {true, Int32(3) + Int32(300), badLength},
        {true, Int32((16 << 20) + 1) + Int32(300), badLength},
        {true, Int32(0xFFFFFFFF) + Int32(0xFFFFFFFF),
         "104 OnReceive. Protocol 4294967295 Data Length Reading Error."},
        {true, Int32(4) + Int32(300) + Int32(0), "105 OnReceive. Protocol ProtocolType(300) Invalid.)."},
    };
    for (const auto& [secure, bytes, cause] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        GameConnection peer = LogIn({.secure = secure});
        // On a secure link the bytes are enciphered first, so that the client deciphers them into
        // exactly the frame of the case.
        peer.socket.Write(secure ? peer.outgoing.Encipher(bytes) : bytes);
        EXPECT_EQ(peer.socket.ReadToEnd(), "");
        EXPECT_TRUE(client->IsClientClosed());
        // A good message after the bad frame must not be read: Pop finds nothing later. The end of
        // the stream that follows must not replace the first cause either.
        peer.Send({300});
        peer.socket.EndStream();
        ASSERT_TRUE(Eventually("client:IsServerClosed()"));
        EXPECT_EQ(Cause(), cause);
        EXPECT_FALSE(client->Pop());
        EXPECT_EQ(bool(appLog.TakeError("malformed varint")), cause == badVarint);
    }
}

TEST_F(GameClientTest, EachEndOfTheSocketGivesItsCause) {
    // A regular end closes only the server's side, so the client's side stays open until something
    // closes it.
    LogIn().socket.EndStream();
    ASSERT_TRUE(Eventually("client:IsServerClosed()"));
    EXPECT_FALSE(client->IsClientClosed());
    EXPECT_EQ(Cause(), "103 OnReadClose. Server disconnected actively.");

    LogIn().socket.Abort();
    ASSERT_TRUE(Eventually("client:IsServerClosed()"));
    EXPECT_EQ(Cause(), "10054 Connection reset by peer");
    EXPECT_TRUE(appLog.TakeError("TCP.Session: OnReadException e = SocketError"));
    // Writing to a reset socket can raise SIGPIPE, which by default ends the process. The failure
    // has to appear as a logged exception that closes the client's side.
    RunLua("client:SendLuaProtocol(message(300, 'would raise SIGPIPE'))");
    ASSERT_TRUE(Eventually("client:IsClientClosed()"));
    EXPECT_TRUE(appLog.TakeError("OnWriteException"));

    GameConnection peer = LogIn();
    // A second Close changes nothing, and a message sent after it is dropped, so the peer finds
    // only the end of the stream.
    RunLua("client:Close() client:Close() client:SendLuaProtocol(message(300, ''))");
    EXPECT_EQ(Cause(), "102 ");
    EXPECT_FALSE(peer.Receive());
    EXPECT_EQ(appLog.Lines("OnWriteClose").size(), 2U);

    // The port is read before the listener is interrupted, so that the next connection goes to a
    // port where nobody listens. 65536 is one more than the highest port and fails before any
    // connection is made.
    const int port = listener.Port();
    listener.Interrupt();
    for (const auto& [target, cause] :
         {std::pair(port, "10061 Connection refused"),
          std::pair(65536, "102 \"127.0.0.1:65536\" is not a host and port.")}) {
        Connect(target);
        ASSERT_TRUE(Eventually("client:IsServerClosed() and client:IsClientClosed()"));
        EXPECT_EQ(Cause(), cause);
    }
}

// After the notice, the script's message is dropped without an error and the peer receives only
// the end. The server's side counts as closed once the peer ends its stream, and the cause is
// still the notice's, not that of a disconnection.
TEST_F(GameClientTest, ANoticeStopsScriptsSendingAndClosesLater) {
    GameConnection peer = LogIn();
    peer.Send({SOffline, Int32(3) + Text("kicked")});
    ASSERT_TRUE(Eventually("not client:GetClientConnected()"));
    RunLua(R"(client:SendLuaProtocol(message(300, ""))
              assert(client:GetOffType() == 3 and client:GetOfflineReason() == "kicked"))");
    EXPECT_FALSE(peer.Receive());
    EXPECT_TRUE(appLog.Has("OnSOfflineClose： ReceiveSOfflineDateTime = "));
    peer.socket.EndStream();
    ASSERT_TRUE(Eventually("client:IsServerClosed() and client:IsClientClosed()"));
    EXPECT_EQ(Cause(), "3 kicked");
}

TEST_F(GameClientTest, HeartbeatsLeaveOnceStartedAndDue) {
    GameConnection peer = LogIn();
    // Heartbeats have not been started, so even a check at 100 s sends nothing; the marker in
    // ExchangeMessages would reveal one.
    client->CheckCHeart(At(100));
    ExchangeMessages(peer);
    RunLua("client:StartHeart()");
    // The peer receives only if the log shows a new heartbeat, as it would otherwise wait for a
    // message that is not coming.
    const auto beatsAt = [&](double seconds) {
        const std::size_t before = appLog.Lines("Common.Heart").size();
        client->CheckCHeart(At(seconds));
        return appLog.Lines("Common.Heart").size() > before && peer.Receive() == Message{Heart};
    };
    EXPECT_FALSE(beatsAt(15.9));
    EXPECT_TRUE(beatsAt(16));
    // The shorter time lasts for one heartbeat. After the one at 16 s the next leaves at 19 s, but
    // 34 s, 15 s later, is too early again. A check at 17 s, two seconds before the last
    // heartbeat, sends one, so a clock set back does not hold them up.
    RunLua("client:SetCHeartTime(1)");
    EXPECT_FALSE(beatsAt(18));
    EXPECT_TRUE(beatsAt(19));
    EXPECT_FALSE(beatsAt(34));
    EXPECT_TRUE(beatsAt(17));
}

// The silence is counted in whole seconds and ends the link once it exceeds the limit. With the
// usual 29, 29.9 s leaves 29 - 29 = 0 and passes, while 30 s leaves -1 and fails. A clock two
// seconds back fails too.
TEST_F(GameClientTest, ASilentServerOrAClockSetBackTimesOut) {
    for (const auto& [limit, lastGood, firstBad] :
         {std::tuple(0, 29.9, 30.0), std::tuple(0, -1.9, -2.0), std::tuple(120, 120.9, 121.0)}) {
        GameConnection peer = LogIn();
        // The next message received puts the usual limit back, so 1000 has no effect after the
        // exchange. That is why 120 is set after it.
        client->SetSHeartTime(1000);
        ExchangeMessages(peer);
        if (limit != 0) {
            client->SetSHeartTime(limit);
        }
        client->CheckSHeart(At(24));
        client->CheckSHeart(At(lastGood));
        EXPECT_EQ(Cause(), "-2 ");
        client->CheckSHeart(At(firstBad));
        EXPECT_EQ(Cause(), "100 CheckSHeart. Server timeout.");
        EXPECT_TRUE(client->IsServerClosed() && client->IsClientClosed() && !peer.Receive());
    }
    // The check at 24 s and those with the clock set back log no countdown, which leaves two lines
    // for each of the other two rounds.
    EXPECT_THAT(appLog.Lines("countdown"),
                testing::ElementsAre(HasSubstr(": 0, 29, 29"), HasSubstr(": -1, 29, 30"),
                                     HasSubstr(": 0, 120, 120"), HasSubstr(": -1, 120, 121")));
}

TEST_F(GameClientTest, TheManagerBeatsForgetsTheEndedAndClosesTheRest) {
    // Puts local time nine hours ahead of UTC. A mix of the two in the manager's checks would make
    // the healthy client look silent for hours.
    setenv("TZ", "EAST-9", 1);
    tzset();
    GameConnection silentPeer = Open();
    ASSERT_TRUE(silentPeer.Receive());
    client->SetSHeartTime(0);
    const std::weak_ptr<Client> silent = client;
    GameConnection peer = LogIn();
    // LogIn has replaced both references to the first client, and the collection drops Lua's old
    // one. It is still alive after that, so the manager holds it until it has ended.
    RunLua("client:StartHeart() client:SetCHeartTime(2) collectgarbage()");
    EXPECT_FALSE(silent.expired());

    NetManager::Init();
    EXPECT_TRUE(WaitUntil([&] { return silent.expired(); }));
    EXPECT_EQ(peer.Receive(), Message{Heart});
    EXPECT_FALSE(client->IsClientClosed());
    NetManager::OnDestroy();
    EXPECT_TRUE(client->IsClientClosed() && !peer.Receive());
}

// The 5000 messages are about 10 MB, more than a socket usually takes at once, so many are still
// queued when the client is closed and the references to it are given up.
TEST_F(GameClientTest, WhatIsSentJustBeforeACloseArrivesThoughTheClientIsGone) {
    GameConnection peer = LogIn();
    RunLua(R"(for type = 1000, 5999 do client:SendLuaProtocol(message(type, ("x"):rep(2000))) end
              client:Close()
              client = nil
              collectgarbage())");
    NetManager::OnDestroy();
    const std::weak_ptr<Client> gone = std::exchange(client, nullptr);
    // Waits for the client to be destroyed before the peer reads its first message, so what is
    // still queued can't depend on the client object.
    ASSERT_TRUE(WaitUntil([&] { return gone.expired(); }));
    for (std::uint32_t type = 1000; type < 6000; ++type) {
        ASSERT_EQ(peer.Receive().value().type, type);
        // The peer answers although nobody reads it. Closing a TCP socket with unread input can
        // reset the connection and lose data on its way, and this must not cut off the remaining
        // messages.
        peer.Send({type});
    }
    EXPECT_FALSE(peer.Receive());
}

} // namespace
} // namespace Quarlow::Net::TCP
