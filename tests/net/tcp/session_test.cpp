/*
 * Tests a session's sending, closing and timeouts against a real loopback listener. Sessions
 * report how each direction ended to a shared Endings object, and tests wait on that list instead
 * of sleeping. Some tests also count the process's open sockets, to see that both ends of a
 * connection's life release them. Bytes sent before the connection stands are held until it does,
 * which Open uses to know that I/O has begun.
 */
#include "net/net_test.h"
#include "net/tcp/session.h"
#include "net/tcp/socket_error.h"
#include "support/patience.h"

#include <thread>

namespace Quarlow::Net::TCP {
namespace {

using namespace std::chrono_literals;
using Servers::Socket;
using testing::ElementsAre;
using Testing::WaitUntil;

/// More than the kernel takes while the peer does not read.
constexpr std::size_t kFlood = 32 << 20;

/// Lists a session's endings, each with its socket error.
class Endings final : public Session::Owner {
public:
    /// Waits until there are that many.
    std::vector<std::string> Await(std::size_t count) {
        // The wait accepts more endings than asked for, so the caller's comparison of the whole
        // list catches an extra one. A count of 0 returns at once.
        EXPECT_TRUE(WaitUntil([&] { return List().size() >= count; }));
        return List();
    }

private:
    void OnReceive(ProtocolBuffer&) override {}
    void OnConnectFail(std::exception_ptr error) override { Add("connect", error); }
    void OnReadClose(std::exception_ptr error) override { Add("read", error); }
    void OnWriteClose(std::exception_ptr error) override { Add("write", error); }

    void Add(std::string ending, const std::exception_ptr& error) {
        try {
            // A null error is an orderly end and leaves the bare name, as in "read". A socket
            // error adds its code, as in "read 10060".
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const SocketError& failure) {
            ending += Format(" {0}", failure.Code());
        }
        const std::scoped_lock lock(mutex_);
        list_.push_back(ending);
    }

    std::vector<std::string> List() {
        // The session may report from another thread, so the list is copied under the lock.
        const std::scoped_lock lock(mutex_);
        return list_;
    }

    std::mutex mutex_;
    std::vector<std::string> list_;
};

class SessionTest : public Testing::NetTest {
protected:
    static void Send(Session& session, std::string_view bytes) {
        ProtocolBuffer buffer(0, 0);
        buffer.WriteString(bytes);
        session.Send(buffer);
    }

    /// Returns the peer's end, once the session's I/O has begun.
    Socket Open(Session& session) {
        // Queued before the connect, these bytes reach the peer only when the session has started
        // to write.
        Send(session, "early");
        session.Connect(endings);
        Socket peer = listener.Accept().value();
        EXPECT_EQ(peer.Read(5), "early");
        return peer;
    }

    static std::ptrdiff_t OpenSockets() {
        // Linux lists a process's descriptors here. The listener and the peer's end live in this
        // process and are counted too.
        return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"),
                                     [](const auto& entry) {
                                         // An entry can vanish during the walk; with an error code
                                         // that counts as no socket instead of throwing.
                                         std::error_code closedMeanwhile;
                                         return entry.is_socket(closedMeanwhile);
                                     });
    }

    const std::shared_ptr<Endings> endings = std::make_shared<Endings>();
};

TEST_F(SessionTest, ACloseDuringAWriteDrainsUnreportedAndBothEndsCloseTheSocket) {
    Session session("127.0.0.1", listener.Port());
    const Socket peer = Open(session);
    const auto whileOpen = OpenSockets();
    Send(session, std::string(kFlood, 'x'));
    session.Close();
    Send(session, "late");
    // The flood was accepted before the close and arrives whole; the four bytes of "late" would
    // make the size differ.
    EXPECT_EQ(peer.ReadToEnd().size(), kFlood);
    peer.EndStream();
    EXPECT_THAT(endings->Await(1), ElementsAre("read"));
    // The peer's own socket is still open, so just the session's is gone.
    EXPECT_EQ(OpenSockets(), whileOpen - 1);
}

TEST_F(SessionTest, NoSendIsStrandedByTheEndOfAWrite) {
    Session session("127.0.0.1", listener.Port());
    const Socket peer = Open(session);
    for (int round = 0; round < 2000; ++round) {
        // Waiting for each byte makes the next send fall close to the end of the previous write,
        // where a byte could be queued with no write left to take it.
        Send(session, "a");
        ASSERT_EQ(peer.Read(1), "a");
    }
    std::vector<std::jthread> senders(4);
    for (std::jthread& sender : senders) {
        sender = std::jthread([&session] {
            for (int count = 0; count < 2000; ++count) {
                Send(session, "b");
            }
        });
    }
    // Clearing joins the threads. A close before that would drop sends still to come, and the
    // count of 4 * 2000 would fall short.
    senders.clear();
    session.Close();
    EXPECT_EQ(peer.ReadToEnd().size(), 8000U);
}

TEST_F(SessionTest, AStalledWriteAndThenTheReadTimeOutButAnIdleLinkDoesNot) {
    Session idle("127.0.0.1", listener.Port(), 100ms);
    const Socket idlePeer = Open(idle);
    Session stalled("127.0.0.1", listener.Port(), 100ms);
    const Socket stalledPeer = Open(stalled);
    Send(stalled, std::string(kFlood, 'x'));
    // The idle session was opened first and has been quiet for longer than its 100 ms by now, yet
    // it adds no ending to the shared list.
    EXPECT_THAT(endings->Await(2), ElementsAre("write 10060", "read 10060"));
    EXPECT_TRUE(appLog.TakeError("OnWriteException"));
    EXPECT_TRUE(appLog.TakeError("OnReadException"));
    Send(idle, "alive");
    EXPECT_EQ(idlePeer.Read(5), "alive");
}

TEST_F(SessionTest, ACloseBeforeTheConnectionStandsSendsNothing) {
    Session session("127.0.0.1", listener.Port());
    Send(session, "early");
    session.Close();
    session.Connect(endings);
    // The connection is still made and then ended without the early bytes.
    EXPECT_EQ(listener.Accept()->ReadToEnd(), "");
    EXPECT_THAT(endings->Await(0), ElementsAre());
}

TEST_F(SessionTest, APendingConnectLeaksNothingAndDoesNotHoldUpTheExit) {
    // Once its short queue is full, this listener leaves further connects unanswered.
    const Socket deaf = Socket::Listen(0, 1);
    const auto connect = [&deaf](int count) {
        return Format(
            "links = {{}} for i = 1, {0} do links[i] = Net.ConnectToDbgServer('127.0.0.1', {1}) end", count,
            deaf.Port());
    };
    const auto before = OpenSockets();
    RunLua(connect(40));
    // Each pending connect holds one socket, so 40 more must be open before the links are dropped.
    ASSERT_TRUE(WaitUntil([&] { return OpenSockets() == before + 40; }));
    RunLua("links = nil collectgarbage()");
    // The few that got into the queue wait for their peer.
    EXPECT_TRUE(WaitUntil([&] { return OpenSockets() <= before + 4; }));

    // Leaves a debug link and a game client both waiting for an answer, so stopping the engine has
    // to abandon them.
    RunLua(connect(1));
    Connect(deaf.Port());
    StopEngine();
}

} // namespace
} // namespace Quarlow::Net::TCP
