#include "net/http/http_client.h"
#include "net/net_test.h"
#include "support/http/loopback_server.h"

namespace Quarlow::Net::HTTP {
namespace {

class HttpRequestTest : public Testing::NetTest {
protected:
    HttpRequestTest() {
        package.Write("app.json", R"({"identifier": "com.example.test", "version": "1.0.0",
                                     "settings": {"http": {"maxAnswerBytes": 100000}}})");
    }

    Testing::LoopbackServer server;
};

TEST_F(HttpRequestTest, ScriptsGetTheBodyOrTheFailureValue) {
    server.On("/full", {.status = 201, .body = "answer"});
    server.On("/empty", {});
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {server.Url("/full"), "answer", "answer"},
        {server.Url("/empty"), "", ""},
        {server.Url("/absent"), "Connection failed", "nil"},
        {"nowhere", "Connection failed", "nil"},
    };
    for (const auto& [url, posted, got] : cases) {
        RunLua(Format(R"(
            posted, got = nil
            Net.HttpPostRequestAsync("{0}", "[1]", function(text) posted = tostring(text) end)
            Net.HttpGetRequestAsync("{0}", function(text) got = tostring(text) end))",
                      url));
        ASSERT_TRUE(Eventually("posted and got"));
        EXPECT_EQ(RunLua<std::string>("return posted"), posted);
        EXPECT_EQ(RunLua<std::string>("return got"), got);
    }
    const std::vector requests = server.Requests();
    const auto post = std::ranges::find(requests, "POST", &Testing::ReceivedRequest::method);
    EXPECT_EQ(post->body, "[1]");
    EXPECT_THAT(post->headers.at("content-type"), testing::StartsWith("application/json"));
    EXPECT_TRUE(appLog.Has("HttpClient: getRequest response code is 404, url is " + server.Url("/absent")));
    EXPECT_TRUE(appLog.TakeError("http request Exception, url is [nowhere]"));
    EXPECT_TRUE(appLog.TakeError("http get request Exception, url is [nowhere]"));
    EXPECT_EQ(appLog.TakeErrors().size(), 2U);
}

TEST_F(HttpRequestTest, ACallbackMayFailOrBeMissing) {
    server.On("/", {});
    RunLua(Format(R"(Net.HttpGetRequestAsync("{0}")
                     Net.HttpPostRequestAsync("{0}", "", function() error("my own fault") end))",
                  server.Url("/")));
    ASSERT_TRUE(StepUntil([&] { return appLog.Lines("response code is 200").size() == 2; }));
    EXPECT_TRUE(appLog.TakeError("HttpClient: response callback call failed"));
    EXPECT_TRUE(appLog.TakeError("my own fault"));
}

TEST_F(HttpRequestTest, AnEndlessAnswerFailsAtTheLimitAndIsReportedOnce) {
    server.On("/", {.body = std::string(30'000, 'x'), .endless = true});
    RunLua(Format(R"(
        posted, got = {{}}, {{}}
        Net.HttpPostRequestAsync("{0}", "{{}}", function(text) table.insert(posted, tostring(text)) end)
        Net.HttpGetRequestAsync("{0}", function(text) table.insert(got, tostring(text)) end))",
                  server.Url("/")));
    ASSERT_TRUE(Eventually("#posted + #got == 2"));
    Step(5);
    EXPECT_EQ(RunLua<std::string>("return table.concat(posted, ',') .. ' ' .. table.concat(got, ',')"),
              "Connection failed nil");
    EXPECT_TRUE(appLog.TakeError("http request Exception, url is [" + server.Url("/") + "]"));
    EXPECT_TRUE(appLog.TakeError("http get request Exception, url is [" + server.Url("/") + "]"));
    EXPECT_THAT(appLog.TakeErrors(), testing::Each(testing::HasSubstr("AnswerTooLarge")));
}

TEST_F(HttpRequestTest, AnUnansweredRequestTimesOutOrEndsSilentlyAtShutdown) {
    server.On("/", {.hold = true});
    std::vector<std::optional<std::string>> results;
    const auto record = [&results](std::optional<std::string> result) {
        results.push_back(std::move(result));
    };
    HttpClient(std::chrono::hours(1)).HttpGetRequestAsync(server.Url("/"), record);
    const Task<> post =
        HttpClient(std::chrono::milliseconds(50)).HttpPostRequestAsync(server.Url("/"), "", record);
    ASSERT_TRUE(StepUntil([&] { return post.IsCompleted(); }));
    StopEngine();
    EXPECT_THAT(results, testing::ElementsAre("Connection failed"));
    EXPECT_TRUE(appLog.TakeError("http request Exception"));
    EXPECT_TRUE(appLog.TakeError("TransferTimeout"));
}

} // namespace
} // namespace Quarlow::Net::HTTP
