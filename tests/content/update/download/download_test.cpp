/*
 * Tests the download service against a real HTTP server on the loopback interface. File downloads
 * go through one call that takes a wanted status per file: it starts, cancels or clears a task,
 * and the returned task later carries the outcome. The tests follow what is on disk, what range is
 * requested and what ends up in the file, through wrong answers, failed writes, links,
 * cancellation and release. Metadata fetches, which return their result directly or null, and the
 * standalone server program come last.
 */
#include "base/format.h"
#include "content/update/download/download_service.h"
#include "support/child_process.h"
#include "support/client/client_test.h"
#include "support/http/loopback_server.h"
#include "support/patience.h"
#include "support/stand_ins.h"
#include "support/update/update_site.h"
#include "web/http_client.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

namespace Quarlow::FileSystem::Download {
namespace {

using Status = DownloadFileTaskStatus;
using testing::ElementsAre;
using testing::HasSubstr;

class DownloadTest : public Testing::ClientTest {
protected:
    // Both members are ready before this body runs, so each test starts with a server that offers
    // the whole content at "/file" and may replace that reply.
    DownloadTest() { server.On("/file", {.body = content}); }

    // The status is the command here: ReadyToDownload starts, Cancelled stops and Clear forgets. A
    // task is identified by its full path, so a later command reaches an earlier download through
    // the same name.
    Task<DownloadFileTasks> Request(DownloadFileTaskStatus status, std::size_t size,
                                    const char* name = "file") {
        return DownloadService::SetDownloadTaskAsync(
            {{server.Url("/file"), data.Path(name), static_cast<std::int64_t>(size), 0, status}});
    }

    static DownloadFileTask Outcome(const Task<DownloadFileTasks>& task) {
        // Waits without stepping frames, so these tasks must complete without the main loop.
        EXPECT_TRUE(Testing::WaitUntil([&] { return task.IsCompleted(); }));
        return task.Result().at(0);
    }

    /// Starts a download that stops halfway until the server is released.
    Task<DownloadFileTasks> StartStalled() {
        server.On("/file", {.body = content, .holdAfter = content.size() / 2});
        const auto download = Request(Status::ReadyToDownload, content.size());
        // Waits until exactly 300'000 bytes are counted, so that tests that cancel or release
        // afterwards meet a known state. The empty address shows that progress is looked up by
        // path alone.
        EXPECT_TRUE(Testing::WaitUntil([&] {
            DownloadFileTasks seen = {{.url = "", .fullPath = data.Path("file")}};
            DownloadService::GetDownloadProgress(seen);
            return seen[0].status == Status::Downloading && seen[0].currentSize == std::ssize(content) / 2;
        }));
        return download;
    }

    const std::string content = Testing::Noise(600'000);
    Testing::LoopbackServer server;
};

TEST_F(DownloadTest, WhatIsOnDiskDecidesWhereADownloadStarts) {
    // A part is resumed from 262'144 bytes up; one byte less starts over at 0. A file longer than
    // wanted starts over too. A file of the full size needs no request if it is large, but at
    // 100'000 bytes it is fetched again.
    const struct {
        std::size_t onDisk;
        std::size_t size;
        std::string range;
    } cases[] = {
        {262'143, 600'000, "bytes=0-599999"}, {262'144, 600'000, "bytes=262144-599999"},
        {100'000, 100'000, "bytes=0-99999"},  {600'000, 500'000, "bytes=0-499999"},
        {600'000, 600'000, "no request"},
    };
    for (const auto& [onDisk, size, range] : cases) {
        data.Write("file", content.substr(0, onDisk));
        // Without this count, a case that sends no request would be judged by the last request of
        // the case before.
        const std::size_t before = server.Requests().size();
        const DownloadFileTask result = Outcome(Request(Status::ReadyToDownload, size));
        EXPECT_EQ(result.status, Status::Success);
        EXPECT_EQ(result.currentSize, static_cast<std::int64_t>(size));
        EXPECT_TRUE(data.Read("file") == content.substr(0, size));
        EXPECT_EQ(server.Requests().size() > before ? server.Requests().back().headers["range"]
                                                    : "no request",
                  range);
        // Clears the task because the next case uses the same path with other contents and another
        // size.
        EXPECT_EQ(Outcome(Request(Status::Clear, size)).status, Status::Clear);
    }
}

TEST_F(DownloadTest, AnAnswerThatIsNotTheRangeNeverSucceeds) {
    // The first two would end exactly at the missing count.
    const Testing::Reply replies[] = {
        {.body = content.substr(0, 300'000), .ignoreRange = true},
        {.status = 206,
         .body = content.substr(0, 300'000),
         .headers = {{"Content-Range", "bytes 0-299999/600000"}}},
        {.body = content, .chunked = true},
    };
    // 300'000 bytes are on disk and 300'000 are missing. The replies are a full answer that
    // ignores the range, a partial answer for the wrong range, and a chunked body that declares no
    // length.
    for (const Testing::Reply& reply : replies) {
        server.On("/file", reply);
        data.Write("file", content.substr(0, 300'000));
        const DownloadFileTask result = Outcome(Request(Status::ReadyToDownload, content.size()));
        EXPECT_EQ(result.status, Status::Error);
        EXPECT_EQ(result.currentSize, 0);
        // The part on disk is dropped as well, so a later request would find nothing to resume
        // from.
        EXPECT_FALSE(data.Exists("file"));
        EXPECT_TRUE(appLog.TakeError("status = Error"));
    }
}

TEST_F(DownloadTest, AFailedLastWriteIsAnError) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Limits files written by this process to 599'999 bytes, so the content fails on its very last
    // byte.
    const rlimit oneByteShort{content.size() - 1, limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the service can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByteShort);
    const DownloadFileTask result = Outcome(Request(Status::ReadyToDownload, content.size()));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(result.status, Status::Error);
    EXPECT_TRUE(appLog.TakeError("Cannot write"));
}

TEST_F(DownloadTest, NoLinkLeadsADownloadOutOfTheDataFolder) {
    const Testing::ScratchFolder outside;
    outside.Write("file", "kept");
    std::filesystem::create_symlink(outside.Path(), data.Path("linked"));
    std::filesystem::create_symlink(outside.Path("file"), data.Path("file"));
    // A link in the folder part of the path is refused, as following it would write outside the
    // data folder.
    EXPECT_EQ(Outcome(Request(Status::ReadyToDownload, content.size(), "linked/file")).status, Status::Error);
    EXPECT_TRUE(appLog.TakeError("the link \"linked\" leads out of"));
    EXPECT_EQ(outside.Read("file"), "kept");

    // A link under the file's own name gives way to the download.
    EXPECT_EQ(Outcome(Request(Status::ReadyToDownload, content.size())).status, Status::Success);
    EXPECT_EQ(data.Read("file"), content);
    EXPECT_FALSE(std::filesystem::is_symlink(data.Path("file")));
    EXPECT_EQ(outside.Read("file"), "kept");
}

TEST_F(DownloadTest, OnlyAPlainFileOfOneNameIsResumed) {
    using enum Testing::StandIn;
    const Testing::ScratchFolder outside;
    const std::string half = content.substr(0, 300'000);
    // The callback runs once for each kind of thing that can stand at the file's path.
    Testing::ForEachStandIn(data.Path("file"), outside.Path(), half, [&](const Testing::StandIn standIn) {
        const DownloadFileTask result = Outcome(Request(Status::ReadyToDownload, content.size()));
        // A folder cannot be removed to make room, so this kind ends in an error and a warning.
        if (standIn == Folder) {
            EXPECT_EQ(result.status, Status::Error);
            EXPECT_TRUE(appLog.TakeError("status = Error"));
            EXPECT_TRUE(appLog.Has("[Warn] WebRequestAgent: Cannot remove \"" + data.Path("file")));
            return;
        }
        EXPECT_EQ(result.status, Status::Success);
        // A plain file is resumed at its 300'000 bytes. The other kinds are replaced and fetched
        // from 0, since appending would change a file that is also reachable under another name.
        EXPECT_EQ(server.Requests().back().headers["range"],
                  standIn == File ? "bytes=300000-599999" : "bytes=0-599999");
        EXPECT_TRUE(data.Read("file") == content);
        // One link means that the download made a file of its own; the outside copy must still
        // hold just the first half.
        EXPECT_EQ(std::filesystem::hard_link_count(data.Path("file")), 1U);
        if (standIn == LinkOutside || standIn == HardLinkOutside) {
            EXPECT_TRUE(outside.Read("file") == half);
        }
    });
}

TEST_F(DownloadTest, CancellingKeepsThePartialFileAndSkipsAQueuedOne) {
    const auto running = StartStalled();
    // Waits behind the stalled download, so it can be cancelled before it sends a request.
    const auto queued = Request(Status::ReadyToDownload, content.size(), "queued");
    // The outcome of the cancellation is read from the task of the original request, not from this
    // call.
    Request(Status::Cancelled, content.size(), "queued");
    EXPECT_EQ(Outcome(queued).status, Status::Cancelled);

    Request(Status::Cancelled, content.size());
    EXPECT_EQ(Outcome(running).status, Status::Cancelled);
    // The partial count is kept, so the request below can continue from 300'000.
    EXPECT_EQ(Outcome(running).currentSize, 300'000);

    server.Release();
    EXPECT_EQ(Outcome(Request(Status::ReadyToDownload, content.size())).status, Status::Success);
    // One request for the stalled download and one for its continuation; the queued file caused
    // none.
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_FALSE(data.Exists("queued"));
}

TEST_F(DownloadTest, AFileAskedForAgainWhileItIsBeingStoppedArrivesWhole) {
    const auto first = StartStalled();
    // Replaces the reply for later requests, while the first connection is still held halfway.
    server.On("/file", {.body = content});
    // One call carries both commands for the same path: cancel, then start again. The restart must
    // not be lost while the old transfer is still winding down.
    DownloadFileTasks requests(
        2, {server.Url("/file"), data.Path("file"), std::ssize(content), 0, Status::Cancelled});
    requests[1].status = Status::ReadyToDownload;

    EXPECT_EQ(Outcome(DownloadService::SetDownloadTaskAsync(requests)).status, Status::Success);
    // The first caller also gets the final result and not a cancellation, as the file it waits for
    // does arrive.
    EXPECT_EQ(Outcome(first).status, Status::Success);
    EXPECT_TRUE(data.Read("file") == content);
}

TEST_F(DownloadTest, OnlyRequestsAreTakenAndNoneAfterRelease) {
    // Success is an outcome and not a command, so no task is returned. An empty list is valid and
    // completes with an empty result.
    EXPECT_FALSE(Request(Status::Success, 1));
    EXPECT_TRUE(DownloadService::SetDownloadTaskAsync({}).Result().empty());
    EXPECT_EQ(Outcome(Request(Status::Clear, 1)).status, Status::Clear);

    const auto running = StartStalled();
    const auto queued = Request(Status::ReadyToDownload, content.size(), "queued");
    DownloadService::Release();
    // Checked without waiting: release must have completed both the running and the queued task
    // when it returns.
    EXPECT_TRUE(running.IsCompleted() && queued.IsCompleted());
    EXPECT_EQ(Outcome(Request(Status::ReadyToDownload, content.size())).status, Status::Clear);
    EXPECT_EQ(DownloadService::DownloadPatchMeta(server.Url("/file")), nullptr);

    // The one request is that of the stalled download; nothing was sent for the queued file or
    // after the release.
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_THAT(appLog.TakeErrors(), ElementsAre(HasSubstr("DownloadPatchAsync status error."),
                                                 HasSubstr("task not found!"), HasSubstr("agent released!")));
}

TEST_F(DownloadTest, MetadataNeedsAUsableLengthAndTheRightForm) {
    const auto declaring = [](const char* length) {
        return Testing::Reply{.headers = {{"Content-Length", length}}};
    };
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits; 16777217 is one
    // more than 16 MiB. In the last case the 2 bytes that arrive are a valid list by themselves,
    // yet fewer than the 4 declared, so the result must still be null. The null text there means
    // that no log entry is looked for.
    const std::pair<Testing::Reply, const char*> cases[] = {
        {{.body = "[]", .chunked = true},
         "MirvHttpDownLoadHelper: CreateWebRequestClient Exception, url = \"http"},
        {{.status = 500, .body = "[]"}, "CreateWebRequestClient Exception"},
        {declaring("4294967296"), "CreateWebRequestClient Exception"},
        {declaring("16777217"), "CreateWebRequestClient Exception"},
        {{.body = "{}"}, "DownloadService: DownloadPatchMeta Exception = "},
        {{.body = "[]  ", .cutAfter = 2}, nullptr},
    };
    for (const auto& [reply, error] : cases) {
        server.On("/patch.meta", reply);
        EXPECT_EQ(DownloadService::DownloadPatchMeta(server.Url("/patch.meta")), nullptr);
        EXPECT_TRUE(!error || appLog.TakeError(error)) << error;
    }

    // An address from a server's relocation is quoted cut.
    const std::string longUrl = server.Url("/" + std::string(20000, 'u'));
    EXPECT_EQ(DownloadService::DownloadPatchMeta(longUrl), nullptr);
    EXPECT_TRUE(appLog.TakeError(Base::Format("CreateWebRequestClient Exception, url = {0:q}", longUrl)));
    // The address holds 20'000 letters in a row, so even a run of 1000 in the log would show that
    // it was not shortened.
    EXPECT_FALSE(appLog.Has(std::string(1000, 'u')));
}

TEST_F(DownloadTest, MetadataFetchesTakeTurnsAsScriptsRequestsDo) {
    Web::SetMaxRequestsInFlight(2);
    std::mutex mutex;
    int fetching = 0;
    int mostFetching = 0;
    server.OnOtherRequests([&](const Testing::ReceivedRequest&) {
        {
            // The lock covers just the counting and is let go before the sleep; otherwise the
            // handlers would run one after another and hide an overlap.
            const std::scoped_lock lock(mutex);
            mostFetching = std::max(mostFetching, ++fetching);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::scoped_lock lock(mutex);
        // Counted down before the reply is sent. A client that starts its next fetch on receiving
        // the reply could otherwise be counted together with this one and give 3.
        --fetching;
        return Testing::Reply{.body = "[]"};
    });
    std::atomic<int> fetched = 0;
    {
        // Leaving the surrounding block joins the threads, so all six fetches are done before the
        // totals are read.
        std::vector<std::jthread> fetches;
        for (int index = 0; index < 6; ++index) {
            fetches.emplace_back([&, index] {
                fetched +=
                    DownloadService::DownloadPatchMeta(server.Url("/" + std::to_string(index))) != nullptr;
            });
        }
    }
    EXPECT_EQ(fetched, 6);
    EXPECT_EQ(server.Requests().size(), 6U);
    const std::scoped_lock lock(mutex);
    // Exactly 2 shows both that the limit holds and that fetches do run side by side.
    EXPECT_EQ(mostFetching, 2);
}

TEST_F(DownloadTest, TheServerProgramServesItsFolderOnAFreePortUntilItIsTerminated) {
    // The server program puts its own address in place of "{origin}", which cannot be known
    // beforehand because the port is chosen at run time.
    const std::string record = R"({"name": "main", "version": 7, "fromversion": 0,
        "versionserver": ["{origin}/main"], "downloadserver": []})";
    data.Write("site/main/version.meta", record);
    data.Write("outside.meta", record);
    Testing::ChildProcess program(
        {UPDATE_SERVER, "--fault", "/main/version.meta", "ErrorStatus", data.Path("site")});
    ASSERT_TRUE(Testing::WaitUntil([&] { return program.Output().ends_with('\n'); }));
    // The first line of output is the address; it is complete once the line break has arrived.
    const std::string origin = program.Output().substr(0, program.Output().find('\n'));

    // The escapes decode to "../". The file exists and holds a valid record, so null shows that
    // the server does not leave its folder.
    EXPECT_EQ(DownloadService::DownloadVersionMeta(origin + "/%2e%2e%2foutside.meta"), nullptr);
    // The fault is used up by this request; the same address is served properly two lines below.
    EXPECT_EQ(DownloadService::DownloadVersionMeta(origin + "/main/version.meta"), nullptr);
    EXPECT_EQ(appLog.TakeErrors().size(), 2U);
    const auto served = DownloadService::DownloadVersionMeta(origin + "/main/version.meta");
    ASSERT_NE(served, nullptr);
    EXPECT_THAT(served->GetVersionServer(), ElementsAre(origin + "/main"));

    program.SendSignal(SIGTERM);
    EXPECT_EQ(program.Wait().status, 0);
}

} // namespace
} // namespace Quarlow::FileSystem::Download
