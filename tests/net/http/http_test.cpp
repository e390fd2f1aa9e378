/*
 * Runs HTTP requests, from Lua and from C++, against a loopback server and checks what callbacks
 * receive, how often they run and what is logged. Each fixture writes its settings into the
 * package in its constructor, and SetUp then starts the platform under them. Requests finish while
 * the test steps the engine, so the tests wait on a condition and often step a little longer to
 * catch a callback that comes twice. The last part measures how much memory large answers hold at
 * their peak.
 */
#include "net/http/http_client.h"
#include "net/net_test.h"
#include "support/http/loopback_server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Selects which of the two measurements PeakGrowth is built with: heap hooks when it is defined,
// fields of /proc otherwise.
#define THORNWAKE_SANITIZED_HEAP 1
// The sanitizers' allocator interface; the compiler ships no header for it.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
// Gives the size that was asked for, so that a free takes off exactly what the allocation added.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
extern "C" int __sanitizer_get_ownership(const volatile void* block);
// NOLINTEND(bugprone-reserved-identifier)
#endif

namespace Quarlow::Net::HTTP {
namespace {

using namespace std::chrono_literals;

/// Requests against a loopback server, under the package's settings of `http`.
class HttpFixture : public Testing::NetTest {
protected:
    // Doubled braces come out of Format as single ones, and {0} takes the settings, which must be
    // a JSON object themselves: {"maxRequestsInFlight": 2} ends up as the value of "http".
    explicit HttpFixture(std::string_view settings) {
        package.Write("app.json", Base::Format(R"({{"identifier": "com.example.test", "version": "1.0.0",
                                        "settings": {{"http": {0}}}}})",
                                               settings));
    }

    Testing::LoopbackServer server;
};

class HttpRequestTest : public HttpFixture {
protected:
    // The limit lies above the 30,000 bytes of the largest body used with it, so it takes endless
    // sending to pass it.
    HttpRequestTest() : HttpFixture(R"({"maxAnswerBytes": 100000})") {}
};

// The two calls report failure differently: a POST callback gets the text "Connection failed", a
// GET callback gets nil. A 404 counts as a failure, while an empty body is a success and arrives
// as an empty string.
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
        // Both globals are cleared so that the wait below can't pass on the values of the round
        // before. The tostring matters too: a plain nil from a failed GET would look as if no
        // callback had come.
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
    // The POST and the GET of a round are sent together and may arrive in either order, so the
    // request is looked up by its method.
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
    // The GET has no callback that could set a flag, so the log is what shows that both requests
    // have ended.
    ASSERT_TRUE(StepUntil([&] { return appLog.Lines("response code is 200").size() == 2; }));
    EXPECT_TRUE(appLog.TakeError("HttpClient: response callback call failed"));
    EXPECT_TRUE(appLog.TakeError("my own fault"));
}

// Callbacks add to lists instead of setting a value, so a second call would show up as an extra
// entry in the joined text.
TEST_F(HttpRequestTest, AnEndlessAnswerFailsAtTheLimitAndIsReportedOnce) {
    server.On("/", {.body = std::string(30'000, 'x'), .endless = true});
    RunLua(Format(R"(
        posted, got = {{}}, {{}}
        Net.HttpPostRequestAsync("{0}", "{{}}", function(text) table.insert(posted, tostring(text)) end)
        Net.HttpGetRequestAsync("{0}", function(text) table.insert(got, tostring(text)) end))",
                  server.Url("/")));
    ASSERT_TRUE(Eventually("#posted + #got == 2"));
    // Leaves time for a repeated callback, which would come after the wait has already ended.
    Step(5);
    EXPECT_EQ(RunLua<std::string>("return table.concat(posted, ',') .. ' ' .. table.concat(got, ',')"),
              "Connection failed nil");
    EXPECT_TRUE(appLog.TakeError("http request Exception, url is [" + server.Url("/") + "]"));
    EXPECT_TRUE(appLog.TakeError("http get request Exception, url is [" + server.Url("/") + "]"));
    EXPECT_THAT(appLog.TakeErrors(), testing::Each(testing::HasSubstr("AnswerTooLarge")));
}

// The GET may wait for an hour and is still open at shutdown, so its callback must not run. The
// POST gives up after 50 ms. The single entry in the results is therefore the POST's; a failed GET
// would have added an empty optional.
TEST_F(HttpRequestTest, AnUnansweredRequestTimesOutOrEndsSilentlyAtShutdown) {
    server.On("/", {.hold = true});
    std::vector<std::optional<std::string>> results;
    const auto record = [&results](std::optional<std::string> result) {
        results.push_back(std::move(result));
    };
    // Both clients are temporaries that are gone at the end of their statements, so a running
    // request can't depend on the object that started it.
    HttpClient(std::chrono::hours(1)).HttpGetRequestAsync(server.Url("/"), record);
    const Task<> post =
        HttpClient(std::chrono::milliseconds(50)).HttpPostRequestAsync(server.Url("/"), "", record);
    ASSERT_TRUE(StepUntil([&] { return post.IsCompleted(); }));
    StopEngine();
    EXPECT_THAT(results, testing::ElementsAre("Connection failed"));
    EXPECT_TRUE(appLog.TakeError("http request Exception"));
    EXPECT_TRUE(appLog.TakeError("TransferTimeout"));
}

/// Requests that wait their turn behind two that are sending.
class HttpTurnsTest : public HttpFixture {
protected:
    HttpTurnsTest() : HttpFixture(R"({"maxRequestsInFlight": 2})") {}
};

// Ten requests, two at a time at 300 ms each, take five rounds or about 1.5 s. With a time-out of
// 1 s counted from the call, the last rounds would fail; counted from the sending, each request
// needs only its own 300 ms.
TEST_F(HttpTurnsTest, RequestsWaitTheirTurnInOrderAndTimeOutFromTheirSending) {
    constexpr int kRequests = 10;
    constexpr auto kAnswerTime = 300ms;
    std::mutex mutex;
    int sending = 0;
    int mostSending = 0;
    server.OnOtherRequests([&](const Testing::ReceivedRequest& request) {
        {
            // The lock is released before the sleep. Held through it, it would let one handler in
            // at a time, and mostSending could never get past 1.
            const std::scoped_lock lock(mutex);
            mostSending = std::max(mostSending, ++sending);
        }
        std::this_thread::sleep_for(kAnswerTime);
        const std::scoped_lock lock(mutex);
        --sending;
        return Testing::Reply{.body = request.path};
    });
    // Each answer takes about a third of the time-out, and all of them together much more than it.
    std::vector<std::vector<std::optional<std::string>>> results(kRequests);
    for (int index = 0; index < kRequests; ++index) {
        HttpClient(1s).HttpGetRequestAsync(server.Url("/" + std::to_string(index)),
                                           [&results, index](std::optional<std::string> result) {
                                               results[index].push_back(std::move(result));
                                           });
    }
    ASSERT_TRUE(
        StepUntil([&] { return std::ranges::all_of(results, [](auto& calls) { return !calls.empty(); }); }));
    // Gives a second callback time to come; ElementsAre below then accepts exactly one result for
    // each request.
    Step(5);
    for (int index = 0; index < kRequests; ++index) {
        EXPECT_THAT(results[index], testing::ElementsAre("/" + std::to_string(index)));
    }
    {
        const std::scoped_lock lock(mutex);
        EXPECT_EQ(mostSending, 2);
    }
    // Request k is sent once k - 1 have ended; two sent together may arrive either way round.
    const std::vector requests = server.Requests();
    // Stops the test on a wrong count, since the loop below indexes requests by arrival.
    ASSERT_EQ(requests.size(), std::size_t{kRequests});
    for (int arrival = 0; arrival < kRequests; ++arrival) {
        // Request 5 may be at position 4, having overtaken request 4, but not at position 3, where
        // 5 is more than 3 + 1.
        EXPECT_LE(std::stoi(requests[arrival].path.substr(1)), arrival + 1) << arrival;
    }
}

// The server holds the first two answers, so the other three never get a turn. The steps before
// the shutdown would let a third request out if the limit did not hold, and the last count shows
// that stopping does not send the waiting ones either.
TEST_F(HttpTurnsTest, WaitingRequestsEndSilentlyAtShutdown) {
    server.On("/", {.hold = true});
    int calls = 0;
    for (int index = 0; index < 5; ++index) {
        HttpClient().HttpPostRequestAsync(server.Url("/"), "{}", [&calls](auto) { ++calls; });
    }
    ASSERT_TRUE(server.WaitForRequests(2));
    Step(5);
    StopEngine();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.Requests().size(), 2U);
}

/// The most memory held at once while it lives, beyond what was held when it began. Under a sanitizer, whose
/// allocator keeps what is freed for a while and whose shadow grows with the heap, that is the heap's live
/// bytes; otherwise it is resident memory.
class PeakGrowth {
public:
    // The counters under a sanitizer are shared by all instances and set to zero here, so two
    // lifetimes must not overlap.
    PeakGrowth() {
#ifdef THORNWAKE_SANITIZED_HEAP
        // A static local installs the hooks once in the process; a second installation would count
        // each block twice.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;
        EXPECT_TRUE(installed);
        live = 0;
        peak = 0;
#else
        // Writing 5 resets the kernel's peak, VmHWM, to the present resident size. The stream is a
        // temporary, so the write is flushed and closed before VmRSS is read as the starting
        // point.
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = StatusField("VmRSS:");
#endif
    }

    std::int64_t Bytes() const {
#ifdef THORNWAKE_SANITIZED_HEAP
        return peak.load();
#else
        return StatusField("VmHWM:") - start_;
#endif
    }

private:
#ifdef THORNWAKE_SANITIZED_HEAP
    static void Allocated(const volatile void* /*block*/, std::size_t size) {
        // Takes the total from the atomic addition itself; reading live again could pick up
        // another thread's change.
        const std::int64_t now = live += static_cast<std::int64_t>(size);
        // A failed exchange loads the current peak into most. With now at 120 and another thread
        // having just stored 130, the loop ends and leaves the higher value.
        for (std::int64_t most = peak.load(); now > most && !peak.compare_exchange_weak(most, now);) {
        }
    }

    static void Freed(const volatile void* block) {
        // The size may be asked only for blocks that the allocator owns. Blocks from before the
        // start are subtracted as well, so live can go below zero.
        if (block != nullptr && __sanitizer_get_ownership(block) != 0) {
            live -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
        }
    }

    // Static because the hooks are plain functions that get no object.
    static inline std::atomic<std::int64_t> live{0};
    static inline std::atomic<std::int64_t> peak{0};
#else
    // Reads the file word by word, so the name must include its colon. The number after it is in
    // kilobytes: "VmRSS: 2048 kB" gives 2097152. A field that is not found gives 0.
    static std::int64_t StatusField(std::string_view name) {
        std::ifstream status("/proc/self/status");
        for (std::string field; status >> field;) {
            if (field == name) {
                std::int64_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        return 0;
    }

    std::int64_t start_ = 0;
#endif
};

/// Large answers to scripts, under the default limits.
class HttpAnswerMemoryTest : public HttpFixture {
protected:
    static constexpr std::int64_t kAnswerBytes = std::int64_t{16} << 20;
    static constexpr std::int64_t kMiB = std::int64_t{1} << 20;

    // Writes the 16 MiB in blocks of 1 MiB. The stream closes at the end of the constructor, so
    // the file is complete before SetUp gives it to the server.
    HttpAnswerMemoryTest() : HttpFixture("{}") {
        std::ofstream file(package.Path("answer.bin"), std::ios::binary);
        const std::string block(kMiB, 'x');
        for (std::int64_t written = 0; written < kAnswerBytes; written += kMiB) {
            file << block;
        }
    }

    void SetUp() override {
        HttpFixture::SetUp();
        server.On("/", {.file = package.Path("answer.bin")});
    }

    /// Sends `count` at once and waits for every callback, which must come once and with the whole body.
    /// Returns the peak growth.
    std::int64_t Fetch(int count) {
        // Must exist before the requests are sent, as it counts growth from its own start.
        const PeakGrowth growth;
        RunLua(Base::Format(R"(
            calls, whole = {{}}, 0
            for index = 1, {1} do
                Net.HttpGetRequestAsync("{0}", function(text)
                    calls[index] = (calls[index] or 0) + 1
                    if text and #text == {2} then whole = whole + 1 end
                end)
            end)",
                            server.Url("/"), count, kAnswerBytes));
        EXPECT_TRUE(Eventually(Base::Format("whole == {0}", count)));
        Step(5);
        // Reaching the right number of whole bodies does not rule out repeated calls, so each
        // index is checked to have been called exactly once.
        EXPECT_TRUE(RunLua<bool>(Base::Format(R"(
            for index = 1, {0} do
                if calls[index] ~= 1 then return false end
            end
            return #calls == {0})",
                                              count)));
        return growth.Bytes();
    }
};

TEST_F(HttpAnswerMemoryTest, AnAnswerIsHeldInItsSizeAndTheCopyThatLuaGets) {
    // One body and its Lua copy are 32 MiB; the bound of 48 MiB leaves 16 for everything else.
    EXPECT_LT(Fetch(1), 3 * kAnswerBytes);
}

TEST_F(HttpAnswerMemoryTest, AHundredLargeAnswersAtOnceAreBoundedTogether) {
    // All the bodies together are 1600 MiB, four times the bound, so the test fails if they are
    // all held at once.
    EXPECT_LT(Fetch(100), 400 * kMiB);
}

} // namespace
} // namespace Quarlow::Net::HTTP
