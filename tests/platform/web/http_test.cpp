/*
 * Sends requests through HttpClient tasks and blocking HttpStream reads to loopback servers, then
 * checks the outcome and what the server recorded. A test first sets the reply for a path, then
 * sends, and afterwards looks up method, target, headers and body in the server's request list.
 * Finish yields a task's result or rethrows its error, while Send reads the whole answer on the
 * calling thread.
 */
#include <array>
#include <memory>

#include "platform/base/async/async_fixture.h"
#include "support/http/loopback_server.h"
#include "support/http/test_certificate.h"
#include "web/http_client.h"
#include "web/http_stream.h"
#include "web/shutdown.h"

namespace Web {
namespace {

using namespace Base;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;

class HttpTest : public Testing::AsyncFixture {
protected:
    static HttpResponse Send(HttpRequest request) { return HttpStream(std::move(request)).ReadToEnd(); }

    Testing::LoopbackServer server;
};

/// Yields `text` in small pieces, whatever length it declares.
class TextSource : public BodySource {
public:
    TextSource(std::string text, std::int64_t length) : text_(std::move(text)), length_(length) {}

    std::int64_t Length() const override { return length_; }

    std::size_t Read(std::span<char> buffer) override {
        // Copies at most 5000 bytes, even into a larger buffer, so a long body takes several
        // reads. Once position_ equals the size, copy returns 0, which marks the end.
        const std::size_t count =
            text_.copy(buffer.data(), std::min<std::size_t>(buffer.size(), 5000), position_);
        position_ += count;
        return count;
    }

private:
    std::string text_;
    std::int64_t length_;
    std::size_t position_ = 0;
};

class FailingSource : public BodySource {
public:
    std::int64_t Length() const override { return 1; }
    std::size_t Read(std::span<char>) override { throw IoError("unreadable"); }
};

// Values repeat every 251 bytes. That period shares no factor with 5000, 7001 or a power of two,
// so dropping or repeating a block of such a size shifts the pattern and shows in a comparison.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index) {
        bytes[index] = static_cast<char>(index % 251);
    }
    return bytes;
}

// Both parameters are taken by value, so the coroutine frame holds its own share of the flag. The
// flag tells whether the frame was resumed to its end, and the share count whether it was freed.
Task<> NoteEnd(Task<> request, std::shared_ptr<bool> ended) {
    try {
        co_await request;
        *ended = true;
    } catch (const Error&) {
        *ended = true;
    }
}

Task<std::string> PostThenGet(std::string url) {
    const HttpClient client;
    const HttpResponse posted = co_await client.PostAsync(url, std::string(100, 'x'), "text/plain");
    const HttpResponse fetched = co_await HttpClient().GetAsync(url + "?again");
    co_return posted.Text() + fetched.Text();
}

TEST_F(HttpTest, CoroutinesAwaitRequestsThatOutliveTheirClient) {
    // The reply starts with a UTF-8 byte order mark, which Text() must drop from both answers,
    // leaving method and body size.
    server.OnRequest("/echo", [](const Testing::ReceivedRequest& request) {
        return Testing::Reply{.body = "\xEF\xBB\xBF" + request.method + std::to_string(request.body.size())};
    });
    EXPECT_EQ(Finish(PostThenGet(server.Url("/echo"))), "POST100GET0");
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswer) {
    // The route is given decoded, while the recorded target shows what was sent: é becomes its
    // UTF-8 bytes %C3%A9, but the existing %2F is not escaped again. A chunked reply has no
    // Content-Length.
    server.On("/a b", {.status = 503, .body = "later", .headers = {{"Retry-After", "5"}}, .chunked = true});
    const HttpResponse response = Finish(HttpClient().GetAsync(server.Url("/a b?é=%2F&x")));
    EXPECT_EQ(response.status, 503);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.body, "later");
    EXPECT_EQ(response.headers.Find("retry-after"), "5");
    EXPECT_FALSE(response.ContentLength());
    EXPECT_EQ(server.Requests().at(0).target, "/a%20b?%C3%A9=%2F&x");
}

TEST_F(HttpTest, PutStreamsExactlyTheDeclaredBytesWithTheClientsHeaders) {
    server.On("/log", {});
    HttpClient client;
    client.DefaultHeaders().SetAuthorization("Old one");
    client.DefaultHeaders().SetAuthorization("OSS key:signature");
    client.DefaultHeaders().SetDate(0);
    const std::string file = Pattern(1'500'000);
    // The source holds 1,500,000 bytes but declares fewer, so the client must stop at the declared
    // length. A length of 0 must still send a Content-Length of 0.
    for (const std::size_t length : {1'200'000U, 0U}) {
        const auto source = std::make_shared<TextSource>(file, length);
        EXPECT_EQ(Finish(client.PutAsync(server.Url("/log"), source, "text/plain; charset=utf-8")).status,
                  200);
        EXPECT_EQ(source.use_count(), 1);

        const Testing::ReceivedRequest request = server.Requests().back();
        EXPECT_EQ(request.method, "PUT");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print over a megabyte on failure.
        EXPECT_TRUE(request.body == file.substr(0, length));
        EXPECT_EQ(request.headers.at("content-length"), std::to_string(length));
        EXPECT_THAT(request.headers, IsSupersetOf({Pair("authorization", "OSS key:signature"),
                                                   Pair("date", "Thu, 01 Jan 1970 00:00:00 GMT"),
                                                   Pair("content-type", "text/plain; charset=utf-8")}));
    }
}

TEST_F(HttpTest, ABodySourceThatFailsOrEndsEarlyFailsTheRequest) {
    const HttpClient client;
    EXPECT_THROW(Finish(client.PutAsync(server.Url(), std::make_shared<FailingSource>(), "a/b")), IoError);
    EXPECT_THROW(Finish(client.PutAsync(server.Url(), std::make_shared<TextSource>("abc", 4), "a/b")),
                 TransferError);
}

TEST_F(HttpTest, RangesAreStreamedThroughRedirectsAndAnIgnoredOneShows) {
    const std::string file = Pattern(1'000'000);
    server.On("/moved", {.status = 302, .body = "elsewhere", .headers = {{"Location", "/file"}}});
    server.On("/file", {.body = file});
    const HttpRequest request{.url = server.Url("/moved"), .range = ByteRange{300'000, 999'999}};

    HttpStream stream(request);
    EXPECT_EQ(stream.Head().ContentLength(), 700'000);
    EXPECT_EQ(stream.Head().ContentRange().value().first, 300'000);
    EXPECT_EQ(stream.Head().ContentRange().value().last, 999'999);
    EXPECT_FALSE(stream.Head().headers.Find("Location"));
    std::string received;
    std::array<char, 7001> buffer{};
    while (const std::size_t count = stream.Read(buffer)) {
        received.append(buffer.data(), count);
    }
    EXPECT_TRUE(received == file.substr(300'000));

    server.On("/file", {.body = file, .ignoreRange = true});
    // A server that ignores the range sends the whole body, which the caller can tell from the
    // empty ContentRange.
    EXPECT_FALSE(HttpStream(request).Head().ContentRange());
}

TEST_F(HttpTest, ARedirectResendsATextBodyButNotTheAuthorization) {
    Testing::LoopbackServer other;
    other.On("/", {});
    // A 307 keeps the method and body, but the target is a different server, so the authorization
    // must stay behind.
    server.On("/", {.status = 307, .headers = {{"Location", other.Url("/")}}});
    HttpClient client;
    client.DefaultHeaders().SetAuthorization("Bearer secret");

    EXPECT_EQ(Finish(client.PostAsync(server.Url("/"), "{}", "application/json")).status, 200);
    EXPECT_EQ(other.Requests().at(0).body, "{}");
    EXPECT_THAT(other.Requests().at(0).headers, Not(Contains(Key("authorization"))));
    // The source has just a length and forward reads, so bytes already read from it can't be
    // produced again for the second server.
    EXPECT_THROW(Finish(client.PutAsync(server.Url("/"), std::make_shared<TextSource>("abc", 3), "a/b")),
                 TransferError);
}

TEST_F(HttpTest, ACutConnectionDeliversWhatCameAndThenRaises) {
    // The connection ends after four of ten bytes. A stream hands these over first and raises on
    // the next read, while GetAsync collects the whole body and so returns nothing.
    server.On("/", {.body = "0123456789", .cutAfter = 4});
    HttpStream stream({.url = server.Url("/")});
    std::array<char, 100> buffer{};
    EXPECT_EQ(stream.Read(buffer), 4U);
    EXPECT_THROW(stream.Read(buffer), TransferCutShort);
    EXPECT_THROW(Finish(HttpClient().GetAsync(server.Url("/"))), TransferCutShort);
}

TEST_F(HttpTest, EachTimeoutGuardsItsOwnPhase) {
    // hold keeps back the whole answer, while holdAfter = 0 sends the head but no body byte. The
    // client's one limit must catch both; a request has a separate limit for each.
    server.On("/silent", {.hold = true});
    server.On("/stalls", {.body = "0123456789", .holdAfter = 0});
    EXPECT_THROW(Finish(HttpClient(50ms).GetAsync(server.Url("/silent"))), TransferTimeout);
    EXPECT_THROW(Finish(HttpClient(50ms).GetAsync(server.Url("/stalls"))), TransferTimeout);
    EXPECT_THROW(Send({.url = server.Url("/silent"), .responseTimeout = 50ms}), TransferTimeout);

    HttpStream stream({.url = server.Url("/stalls"), .readTimeout = 50ms});
    EXPECT_EQ(stream.Head().status, 200);
    EXPECT_THROW(stream.ReadToEnd(), TransferTimeout);
}

TEST_F(HttpTest, CancellationEndsABlockedRequest) {
    server.On("/", {.hold = true});
    const std::stop_source stop;
    // The temporary client is gone after this statement, so the task can't depend on it. The 0ms
    // limit must not end the held request, or a timeout would be raised in place of the
    // cancellation.
    const Task<HttpResponse> request = HttpClient(0ms).GetAsync(server.Url("/"), stop.get_token());
    ASSERT_TRUE(server.WaitForRequests(1));
    stop.request_stop();
    EXPECT_THROW(Finish(request), OperationCancelled);
}

TEST_F(HttpTest, RefusesOtherSchemesAndInjectedLines) {
    // The explicit length of 3 keeps the zero byte, at which the literal alone would end.
    for (const std::string& url :
         {std::string("file:///etc/passwd"), std::string("127.0.0.1/x"), std::string(),
          server.Url("/\r\nX: y"), server.Url(std::string("/\0x", 3))}) {
        EXPECT_THROW(Send({.url = url}), ArgumentError) << url;
    }
    HttpHeaders headers;
    EXPECT_THROW(headers.Set("X", "a\r\nY: b"), ArgumentError);
    EXPECT_THROW(headers.Set("X\nY", "a"), ArgumentError);
    EXPECT_THROW(headers.SetAuthorization("a=b&c=d"), FormatError);
    EXPECT_THROW(headers.SetDate(INT64_MAX), ArgumentError);

    for (const auto& [location, reason] :
         {std::pair("file:///etc/passwd", "Protocol"), std::pair("ftp://127.0.0.1:1/", "Protocol"),
          std::pair("/", "redirects")}) {
        server.On("/", {.status = 302, .headers = {{"Location", location}}});
        EXPECT_THAT([&] { Send({.url = server.Url("/")}); },
                    testing::ThrowsMessage<TransferError>(HasSubstr(reason)));
    }
}

TEST_F(HttpTest, AConnectionFailureDoesNotRepeatTheQuery) {
    EXPECT_THAT([] { Send({.url = "http://127.0.0.1:1/?secret"}); },
                testing::ThrowsMessage<TransferError>(Not(HasSubstr("secret"))));
}

TEST_F(HttpTest, VerifiesTheCertificateAndItsName) {
    const Testing::TestCertificate right;
    const Testing::TestCertificate misnamed("DNS:elsewhere.example");
    const Testing::LoopbackServer secure(&right);
    const Testing::LoopbackServer impostor(&misnamed);

    // With just the misnamed certificate trusted, one server fails for its untrusted certificate
    // and the other for its name. The later 404, for a path without a reply, proves that the
    // connection was made.
    misnamed.Trust();
    EXPECT_THROW(Send({.url = secure.Url()}), TransferError);
    EXPECT_THROW(Send({.url = impostor.Url()}), TransferError);
    right.Trust();
    EXPECT_EQ(Send({.url = secure.Url()}).status, 404);
}

TEST_F(HttpTest, ShutdownAbortsRequestsAndNoCompletionRuns) {
    server.On("/held", {.hold = true});
    const auto ended = std::make_shared<bool>(false);
    const HttpClient client(0ms);
    NoteEnd(client.GetAsync(server.Url("/held")), ended);
    const Task<> blocking = RunOnPool([url = server.Url("/held")] { Send({.url = url}); });
    // Both requests must be held at the server before the shutdown, or it would have nothing in
    // flight to abort.
    ASSERT_TRUE(server.WaitForRequests(2));

    Shutdown();
    blocking.Wait();
    EXPECT_TRUE(blocking.IsCancelled());
    EXPECT_THROW(Send({.url = server.Url()}), OperationCancelled);
    NoteEnd(client.GetAsync(server.Url()), ended);
    // Gives a stray completion time to arrive. Drain then runs what was queued for the main
    // thread, so a resumed NoteEnd would have set the flag.
    std::this_thread::sleep_for(50ms);
    MainThread::Drain();
    ShutdownAsync();
    EXPECT_FALSE(*ended);
    // A single owner means that both NoteEnd frames were destroyed; the flag shows that neither
    // ran to its end.
    EXPECT_EQ(ended.use_count(), 1);
    EXPECT_EQ(server.Requests().size(), 2U);
}

} // namespace
} // namespace Web
