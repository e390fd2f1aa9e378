/*
 * Sends log histories by mail to a local Python server and inspects what it stored. The fixture
 * makes the client trust one certificate, starts the server with or without TLS, and reads the
 * logins, texts and attachments back from an inbox folder. The tests cover partly refused
 * deliveries, unsuitable files in place of a history, memory use, certificate checks and malformed
 * addresses. SendLogToMail returns true even when delivery fails, so failures are read from the
 * application log.
 */
#include "core/log/log.h"
#include "support/child_process.h"
#include "support/client/client_test.h"
#include "support/heap_bytes.h"
#include "support/http/test_certificate.h"
#include "support/patience.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Quarlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestCertificate;

class LogMailTest : public Testing::ClientTest {
protected:
    LogMailTest() {
        // The certificate is copied into the package because the settings name it by a path inside
        // that folder.
        std::filesystem::copy_file(trusted.CertificateFile(), package.Path("mail.pem"));
        package.Write("app.json", R"({"settings": {"mail": {"trustedCertificates": "mail.pem"}}})");
    }

    /// An account on a new server, which speaks TLS if it has a certificate.
    Log::SendMailVarStruct StartServer(const TestCertificate* certificate) {
        std::vector<std::string> command = {"/usr/bin/python3", MAIL_SERVER_SCRIPT, inbox.Path()};
        if (certificate) {
            command.insert(command.end(), {certificate->CertificateFile(), certificate->KeyFile()});
        }
        server.emplace(command);
        // The server prints its port as one line. Waiting for the line's end keeps a half-written
        // number from being parsed as the port.
        EXPECT_TRUE(Testing::WaitUntil([this] { return server->Output().ends_with('\n'); }));
        return {"game@example.com", "secret", std::stoi(server->Output()), "127.0.0.1"};
    }

    TestCertificate trusted;
    Testing::ScratchFolder inbox;
    // Declared last, so that it is destroyed before the inbox folder it was given.
    std::optional<Testing::ChildProcess> server;
};

TEST_F(LogMailTest, EachReceiverGetsTheHistoriesAndARefusalStopsNobodyElse) {
    std::string history;
    for (int line = 0; line < 20'000; ++line) {
        // The factor makes the lines differ. The largest product, 19,999 × 7,919 = 158,372,081,
        // fits an int.
        history += Format(".{0}\r\n", line * 7919);
    }
    data.Write("gamedata/applog_history.txt", history);
    data.Write("gamedata/engine_history.txt", "");
    const std::string subject = "플레이어 1234 の報告, with a subject too long for one line";

    // A line holding a single dot ends a message in SMTP, so the one in this text arrives whole
    // only if it is escaped on the way. The first receiver is refused, and the other two must
    // still be served.
    EXPECT_TRUE(Log::SendLogToMail(subject, "it\n.\nbroke é", StartServer(&trusted),
                                   {"nobody@example.com", "a@example.com", "b@example.com"}));

    EXPECT_THAT(appLog.Lines(), ElementsAre(HasSubstr("550 No such mailbox"), "[Info] Mail: SendMailSucess",
                                            "[Info] Mail: SendMailSucess"));
    EXPECT_TRUE(appLog.TakeError("Mail: "));
    EXPECT_EQ(inbox.Read("login"), "game@example.com");
    for (const std::string receiver : {"a@example.com", "b@example.com"}) {
        EXPECT_EQ(inbox.Read(receiver + "/text"),
                  Format("game@example.com|{0}|{1}|it\n.\nbroke é", receiver, subject));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both 20,000-line texts.
        EXPECT_TRUE(inbox.Read(receiver + "/applog_history.gz") == history);
        // An empty history is attached all the same; what decides is whether the file exists.
        EXPECT_EQ(inbox.Read(receiver + "/engine_history.gz"), "");
    }
}

TEST_F(LogMailTest, ScriptsSendOnlyTheHistoriesThatExist) {
    RunLua(Format("port = {0}", StartServer(&trusted).addresserMailPort));
    // No history has been written yet, so the call returns false and no mail goes out.
    RunLua(R"(
        account = Quarlow.Log.SendMailVarStruct()
        account.addresser, account.addresserPassword = "game@example.com", "secret"
        account.addresserMailHost, account.addresserMailPort = "127.0.0.1", port
        assert(Quarlow.Log.SendLogToMail("id", "text", account, {"early@example.com"}) == false))");

    data.Write("gamedata/engine_history.txt", "engine");
    // An archive without its text file is a leftover: it must be removed, not sent.
    data.Write("gamedata/applog_history.gz", "stale");
    // A plain table serves as the account just like the struct. The second call has a wrong
    // password, which the server answers with 535; the call still returns true, and the password
    // must not reach the log.
    RunLua(R"(
        assert(Quarlow.Log.SendLogToMail("id", "text", account, {"a@example.com"}))
        assert(Quarlow.Log.SendLogToMail("id", "text", {
            addresser = "game@example.com", addresserPassword = "mistyped",
            addresserMailHost = "127.0.0.1", addresserMailPort = port}, {"b@example.com"})))");

    EXPECT_EQ(inbox.Read("a@example.com/text"), "game@example.com|a@example.com|id|text");
    EXPECT_EQ(inbox.Read("a@example.com/engine_history.gz"), "engine");
    EXPECT_FALSE(inbox.Exists("a@example.com/applog_history.gz") ||
                 data.Exists("gamedata/applog_history.gz"));
    EXPECT_FALSE(inbox.Exists("early@example.com") || inbox.Exists("b@example.com"));
    EXPECT_TRUE(appLog.TakeError("535"));
    EXPECT_FALSE(appLog.Has("mistyped"));
}

TEST_F(LogMailTest, OnlyAHistoryOfOneNameInTheDataFolderIsSent) {
    using enum Testing::StandIn;
    const Testing::ScratchFolder outside;
    const Log::SendMailVarStruct account = StartServer(&trusted);
    data.Write("gamedata/engine_history.txt", "engine");
    int refused = 0;
    Testing::ForEachStandIn(
        data.Path("gamedata/applog_history.txt"), outside.Path(), "history",
        [&](const Testing::StandIn standIn) {
            const std::string receiver = Format("{0}@example.com", static_cast<int>(standIn));
            EXPECT_TRUE(Log::SendLogToMail("id", "text", account, {receiver}));
            EXPECT_EQ(inbox.Read(receiver + "/engine_history.gz"), "engine");
            if (standIn == File) {
                EXPECT_EQ(inbox.Read(receiver + "/applog_history.gz"), "history");
            } else {
                EXPECT_FALSE(inbox.Exists(receiver + "/applog_history.gz"));
                EXPECT_EQ(
                    std::ranges::count_if(appLog.Lines(),
                                          [](const std::string& line) {
                                              return line.starts_with(
                                                  "[Warn] Mail: The mail leaves out applog_history.txt: ");
                                          }),
                    ++refused);
            }
        });
}

TEST_F(LogMailTest, AHistoryIsPackedInTheMemoryOfItsArchive) {
    // A sparse file takes no room on the disk, and read whole it would take its size in memory.
    constexpr std::uint64_t kSize = std::uint64_t{1} << 28;
    std::filesystem::resize_file(data.Write("gamedata/applog_history.txt", ""), kSize);
    const std::size_t before = Testing::HeapBytes();
    std::atomic<std::size_t> peak = before;
    {
        // Samples the heap about once a millisecond while the archive is made. This thread alone
        // writes the peak, so loading and storing it separately loses nothing. The block's end
        // stops and joins the thread before the peak is read.
        const std::jthread watch([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                peak = std::max(peak.load(), Testing::HeapBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // With no receivers nothing is delivered, but the history is still packed, which is the
        // part measured here.
        EXPECT_TRUE(Log::SendLogToMail("id", "text", {"game@example.com", "secret", 1, "127.0.0.1"}, {}));
    }
    const std::string archive = data.Read("gamedata/applog_history.gz");
    // Allows twice the archive's size plus 4 MiB, far below the 256 MiB that a whole read would
    // take.
    EXPECT_LE(peak - before, 2 * archive.size() + (4U << 20));
    ASSERT_GE(archive.size(), 4U); // The gzip trailer ends with the size, in 32 bits.
    // 2^28 is 0x10000000, which is 00 00 00 10 with the lowest byte first. The explicit length is
    // needed because the text begins with zero bytes.
    EXPECT_EQ(archive.substr(archive.size() - 4), std::string("\0\0\0\x10", 4));
}

TEST_F(LogMailTest, NeverLogsInWithoutAVerifiedCertificate) {
    data.Write("gamedata/applog_history.txt", "private");
    const TestCertificate stranger;
    // The first server shows a certificate the client does not trust, and the second has none and
    // so offers no encryption. In both cases the client must give up before it sends the account,
    // so no login file appears.
    for (const TestCertificate* certificate : {&stranger, static_cast<const TestCertificate*>(nullptr)}) {
        EXPECT_TRUE(Log::SendLogToMail("id", "text", StartServer(certificate), {"a@example.com"}));
        EXPECT_TRUE(appLog.TakeError(certificate ? "certificate" : "STARTTLS"));
        EXPECT_FALSE(inbox.Exists("login"));
    }
}

TEST_F(LogMailTest, RefusesTextsThatWouldChangeHeadersOrCommands) {
    data.Write("gamedata/applog_history.txt", "private");
    // Line breaks would start a new command or header, '>' would close the address early and add a
    // parameter, and the host must be a bare, non-empty name. No server is started here: the
    // arguments themselves are refused with an exception, unlike failures of delivery.
    const struct {
        std::string from, to, subject, host;
    } cases[] = {
        {"a@b\r\nRCPT TO:<c@d>", "a@b", "id", "127.0.0.1"},
        {"a@b", "a@b\nBcc: c@d", "id", "127.0.0.1"},
        {"a@b", "a@b> NOTIFY=NEVER", "id", "127.0.0.1"},
        {"a@b", "a@b", "id\rBcc: c@d", "127.0.0.1"},
        {"a@b", "a@b", "id", "user@elsewhere/"},
        {"a@b", "a@b", "id", ""},
    };
    for (const auto& bad : cases) {
        EXPECT_THROW(Log::SendLogToMail(bad.subject, "text", {bad.from, "secret", 1, bad.host}, {bad.to}),
                     ArgumentError);
    }
}

} // namespace
} // namespace Quarlow
