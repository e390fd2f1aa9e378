#include "app/extras/feedback/log_file_stream.h"
#include "app/extras/feedback/log_trace.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/system/device.h"
#include "support/client/client_test.h"
#include "support/http/loopback_server.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quarlow::G7::Feedback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ReceivedRequest;
using Testing::Reply;
using testing::StartsWith;

constexpr const char* kAuthorization = "OSS id:s3cr3t/s1gnature=";

class LogTraceTest : public Testing::ClientTest {
protected:
    LogTraceTest() { package.Write("app.json", R"({"identifier": "com.example.game", "version": "1.2"})"); }

    void SetUp() override {
        ClientTest::SetUp();
        StartPlatform();
        WriteLog("engine_history.txt", "old");
        WriteLog("engine.txt", "engine");
        WriteLog("applog_history.txt", "");
        WriteLog("applog.txt", "0123456789");
        server.OnOtherRequests([](const ReceivedRequest&) { return Reply{}; });
        RunLua(Format(R"(
            Trace, url = Quarlow.G7.Feedback.LogTrace, "{0}"
            function progress()
                local files, lines = Trace.GetProgress(), {{}}
                for name, file in pairs(files) do
                    table.insert(lines, name .. " " .. file.Current .. "/" .. file.Total)
                end
                table.sort(lines)
                return table.concat(lines, ", ")
            end)",
                      server.Url("/report")));
    }

    void WriteLog(const std::string& name, std::string_view text) { data.Write("gamedata/" + name, text); }

    static Json Accept(const std::string& name, std::int64_t size,
                       const char* authorization = kAuthorization) {
        return {{"filename", name},
                {"filesize", size},
                {"key", "logs/" + name},
                {"Authorization", authorization}};
    }

    Reply Answer(std::vector<Json> files) const {
        return {.body = DumpJson({{"OSSURL", server.Url("/store")}, {"Date", 4102444800}, {"files", files}})};
    }

    bool Start() { return RunLua<bool>("return Trace.UploadFeedback(url)"); }
    std::string Files() { return RunLua<std::string>("return progress()"); }
    Status Now() { return RunLua<Status>("return select(2, Trace.GetProgress())"); }

    Status Finish() {
        EXPECT_TRUE(
            StepUntil([this] { return Now() != Status::SendingMessage && Now() != Status::UploadingFile; }));
        return Now();
    }

    Testing::LoopbackServer server;
};

TEST_F(LogTraceTest, EachVariantAuthorizesItsCappedUploads) {
    const struct {
        const char* entry;
        const char* authorization;
        std::string query;
        std::string header;
        std::string payloadHash;
    } variants[] = {
        {"UploadFeedback", kAuthorization, "", kAuthorization, ""},
        {"UploadFeedbackS3", kAuthorization, "", kAuthorization, "UNSIGNED-PAYLOAD"},
        {"UploadFeedbackCOS", "q-ak=id&q-time=1;2&q-sign=a%2Fb", "?q-ak=id&q-time=1;2&q-sign=a%2Fb", "", ""}};
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.entry);
        server.On("/report", Answer({Accept("engine_history.txt", 0, variant.authorization),
                                     Accept("engine.txt", 8192, variant.authorization),
                                     Accept("applog.txt", 4, variant.authorization), Accept("applog.txt", 9),
                                     Accept("applog_history.txt", 9), Accept("../device_id.txt", 9)}));
        const std::size_t first = server.Requests().size();
        WriteLog("engine.txt", "engine");
        ASSERT_TRUE(RunLua<bool>(Format("return Trace.{0}(url)", variant.entry)));
        WriteLog("engine.txt", "engine, and what came later");
        ASSERT_EQ(Finish(), Status::Success);
        EXPECT_EQ(Files(), "");

        std::vector<ReceivedRequest> requests = server.Requests();
        EXPECT_FALSE(requests.at(first).headers.contains("authorization") ||
                     requests[first].headers.contains("date"));
        std::vector<std::string> uploads;
        for (ReceivedRequest& put : std::span(requests).subspan(first + 1)) {
            uploads.push_back(Format("{0} {1} [{2}]", put.method, put.target, put.body));
            EXPECT_EQ(put.headers["authorization"], variant.header);
            EXPECT_EQ(put.headers["x-amz-content-sha256"], variant.payloadHash);
            EXPECT_EQ(put.headers["date"], "Fri, 01 Jan 2100 00:00:00 GMT");
            EXPECT_EQ(put.headers["content-type"], "text/plain; charset=utf-8");
            EXPECT_EQ(put.headers["content-length"], ToText(put.body.size()));
        }
        EXPECT_THAT(uploads, ElementsAre("PUT /store/logs/applog.txt" + variant.query + " [0123]",
                                         "PUT /store/logs/engine.txt" + variant.query + " [engine]",
                                         "PUT /store/logs/engine_history.txt" + variant.query + " []"));
    }
}

TEST_F(LogTraceTest, TheReportDescribesTheDeviceAndTheLogsWithContent) {
    server.On("/report", Answer({Accept("engine.txt", 9)}));
    RunLua(R"(assert(Trace.UploadFeedback(url, "u1", "bug", '버그 "\xff', nil, {}, {main = 7})))");
    ASSERT_EQ(Finish(), Status::Success);

    std::vector<ReceivedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].headers["content-type"], "application/json; charset=utf-8");
    EXPECT_EQ(
        requests[0].body,
        R"({"feedbacktype":"bug","userid":"u1","serverid":null,"message":"버그 \"�","platform":"Android",)"
        R"("deviceModel":)" +
            DumpJson(Engine::Device::Model()) + R"(,"osVer":)" + DumpJson(Engine::Device::OperatingSystem()) +
            R"(,"clientResVer":"0.0.0","bundleVer":"1.2","bundleName":"com.example.game","others":null,)"
            R"("luacode_version":{"main":7},"files":[{"filename":"applog.txt","size":10},)"
            R"({"filename":"engine.txt","size":6},{"filename":"engine_history.txt","size":3}]})");
}

TEST_F(LogTraceTest, ARefusedUploadStopsTheRestAndLetsANewReportStart) {
    server.On("/report",
              Answer({Accept("applog.txt", 4), Accept("engine.txt", 9), Accept("engine_history.txt", 9)}));
    server.On(
        "/store/logs/engine.txt",
        {.status = 403, .body = Format("{0} <Given>s3cr3t/s1gnature</Given>", kAuthorization), .hold = true});
    ASSERT_TRUE(Start());
    EXPECT_EQ(Now(), Status::SendingMessage);
    EXPECT_FALSE(Start());
    ASSERT_TRUE(StepUntil([this] { return server.Requests().size() == 3; }));
    EXPECT_FALSE(Start());
    EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("In Progress"), HasSubstr("In Progress")));
    EXPECT_EQ(Now(), Status::UploadingFile);
    EXPECT_EQ(Files(), "applog.txt 0/4, engine.txt 6/6, engine_history.txt 0/3");

    server.Release();
    EXPECT_EQ(Finish(), Status::UploadingFileFail);
    EXPECT_TRUE(appLog.TakeError(
        R"(UploadingFileFail. response.StatusCode = 403, content = "*** <Given>***</Given>")"));
    EXPECT_EQ(Files(), "applog.txt 0/4, engine.txt 0/6, engine_history.txt 0/3");
    EXPECT_EQ(server.Requests().size(), 3U);

    server.On("/store/logs/engine.txt", {});
    ASSERT_TRUE(Start());
    EXPECT_EQ(Files(), "");
    WriteLog("engine.txt", "cut");
    EXPECT_EQ(Finish(), Status::Success);
    EXPECT_EQ(server.Requests().at(5).body, "cut");
}

TEST_F(LogTraceTest, ARefusalThatEchoesAnAuthorizationOfManyPartsIsQuotedCutAndBlanked) {
    // The store repeats each of the many signatures of the authorization among its own words.
    constexpr int kParts = 600;
    std::string authorization = "OSS";
    std::string refusal;
    for (int part = 0; part < kParts; ++part) {
        const std::string secret = Format("s{0:x7}", part);
        authorization += " " + secret;
        refusal += Format("<Signature>{0}</Signature><Hint>{1}</Hint>", secret, std::string(100, 's'));
    }
    server.On("/report", Answer({Accept("applog.txt", 4, authorization.c_str())}));
    server.On("/store/logs/applog.txt", {.status = 500, .body = refusal});
    ASSERT_TRUE(Start());
    ASSERT_EQ(Finish(), Status::UploadingFileFail);

    const std::string blanked = Format("<Signature>***</Signature><Hint>{0}</Hint>", std::string(100, 's'));
    EXPECT_TRUE(appLog.TakeError(
        Format("UploadingFileFail. response.StatusCode = 500, content = \"{0}...\" ({1} bytes)",
               (blanked + blanked).substr(0, 100), blanked.size() * kParts)));
    EXPECT_FALSE(appLog.Has("s0000001") || appLog.Has(Format("s{0:x7}", kParts - 1)));
}

TEST_F(LogTraceTest, EveryErrorEndsTheReportInItsPhaseAndShowsNoSecret) {
    server.On("/store/logs/engine.txt", {.status = 204});
    const struct {
        Reply answer;
        std::string line;
    } cases[] = {
        {{.status = 201}, "SendingMessageFail. response.StatusCode = 201"},
        {{}, "SendingMessageFail. parse response fail."},
        {{.body = R"({"Authorization":"s3cr3t"})"}, "SendingMessageFail. parse response fail. content = \"{"},
        {{.body = R"({"Authorization":"s3cr3t)"}, "SendingMessageFail. Exception = "},
        {{.body = "0123456789", .cutAfter = 3}, "SendingMessageFail. HttpRequestException = "},
        {{.body = std::string(1 << 20, '{'), .endless = true}, "SendingMessageFail. HttpRequestException = "},
        {Answer({Accept("Applog.txt", 9)}), "UploadingFileFail. log file is empty."},
        {Answer({nullptr}), "UploadingFileFail. Exception = "},
        {Answer({Accept("applog.txt", -1)}), "UploadingFileFail. LogFileStream Exception = "},
        {Answer({Accept("applog.txt", 9, "OSS s3cr3t\r\nHost: x")}), "UploadingFileFail. Exception = "},
        {Answer({Accept("engine.txt", 9)}), "UploadingFileFail. response.StatusCode = 204"},
    };
    for (const auto& [answer, line] : cases) {
        server.On("/report", answer);
        ASSERT_TRUE(Start());
        EXPECT_THAT(line, StartsWith(ToText(Finish())));
        EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("LogTrace: " + line)));
    }
    EXPECT_FALSE(appLog.Has("s3cr3t"));

    RunLua("assert(Trace.UploadFeedback(nil))");
    EXPECT_EQ(Now(), Status::SendingMessageFail);
    EXPECT_TRUE(appLog.TakeError("SendingMessageFail. ArgumentNullException = "));

    // What was measured is sent, even when it is gone from the folder by then.
    server.On("/store/logs/engine.txt", {});
    ASSERT_TRUE(Start());
    std::filesystem::remove_all(data.Path("gamedata"));
    EXPECT_EQ(Finish(), Status::Success);
    EXPECT_EQ(server.Requests().back().body, "engine");

    EXPECT_FALSE(Start());
    RunLua("assert(select(2, Trace.GetProgress()) == Quarlow.G7.Feedback.Status.PrepareFail)");
    EXPECT_TRUE(appLog.TakeError("LogTrace: log file is empty."));
}

TEST_F(LogTraceTest, OnlyALogOfOneNameInTheDataFolderIsSentAndTheOthersStillGo) {
    using enum Testing::StandIn;
    const Testing::ScratchFolder outside;
    server.On("/report",
              Answer({Accept("applog.txt", 99), Accept("applog_history.txt", 99), Accept("engine.txt", 99)}));
    const auto sentHistories = [this] {
        return std::ranges::count(server.Requests(), "/store/logs/applog_history.txt",
                                  &ReceivedRequest::path);
    };
    Testing::ForEachStandIn(
        data.Path("gamedata/applog_history.txt"), outside.Path(), "history",
        [&](const Testing::StandIn standIn) {
            const std::int64_t sentBefore = sentHistories();
            ASSERT_TRUE(Start());
            ASSERT_EQ(Finish(), Status::Success);
            EXPECT_EQ(server.Requests().back().body, "engine");
            EXPECT_EQ(sentHistories() - sentBefore, standIn == File ? 1 : 0);
            if (standIn == File) {
                EXPECT_EQ(server.Requests().end()[-2].body, "history");
            } else {
                EXPECT_TRUE(
                    appLog.Has("[Warn] LogTrace: The report leaves out applog_history.txt: Cannot read"));
            }
        });
}

TEST(LogFileStreamTest, ItEndsAtItsLengthOrWithTheFile) {
    const Testing::ScratchFolder folder;
    for (const std::string text : {"0123456789 and more", "012345"}) {
        folder.Write("log", text);
        LogFileStream stream(folder.Path(), "log", 10);
        std::string read;
        char block[4];
        while (const std::size_t count = stream.Read(block)) {
            read.append(block, count);
        }
        EXPECT_EQ(read, text.substr(0, 10));
    }
}

} // namespace
} // namespace Quarlow::G7::Feedback
