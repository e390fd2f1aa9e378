/*
 * Tracks file downloads in one table and fetches small JSON records for the updates.
 * `SetDownloadTaskAsync` sends requests to the agent, which reports back through `NotifyStatus`
 * and `NotifyProgress`; a caller's task is answered once none of its files is under way. The table
 * and the waiters share one mutex, which must be free whenever the agent is called, because its
 * reports take it. The record fetches bypass the table: they block their thread, limited by
 * `FetchTurns`, and give null on failure.
 */
#include "content/update/download/download_service.h"

#include "base/immortal.h"
#include "base/json.h"
#include "base/scope_exit.h"
#include "content/update/download/update_request.h"
#include "content/update/download/web_request_agent.h"
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "web/answer_limit.h"
#include "web/http_client.h"

#include <algorithm>
#include <condition_variable>

namespace Quarlow::FileSystem::Download {
namespace {

using Status = DownloadFileTaskStatus;

constexpr std::string_view kTag = "DownloadService";

// A file that is queued but not yet started counts too, so its waiters are not answered early.
bool IsUnderWayStatus(Status status) {
    return status == Status::ReadyToDownload || status == Status::Downloading;
}

// One call of `SetDownloadTaskAsync` that is still unanswered: its own copy of the requests, and
// the source of the task that the caller holds.
struct Waiter {
    DownloadFileTasks tasks;
    TaskSource<DownloadFileTasks> result;
    /// The tasks before this one were seen to be under way no more, when the service's count of tasks set
    /// under way again was `reopenedAt`.
    std::size_t passed = 0;
    std::uint64_t reopenedAt = 0;
};

/// Each metadata fetch blocks a pool thread and holds its whole answer, so no more of them run at once than
/// requests of `Web::HttpClient` may. Any thread.
class FetchTurns {
public:
    /// Waits for a turn; false when `stop` came first.
    bool Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // On a stop the wait returns the condition's current value, so a stop that finds a turn
        // free still takes it.
        if (!free_.wait(lock, stop, [this] { return running_ < Web::MaxRequestsInFlight(); })) {
            return false;
        }
        ++running_;
        return true;
    }

    void Give() {
        {
            const std::scoped_lock lock(mutex_);
            --running_;
        }
        // One turn came free, so one waiter is enough. The lock is released first, so that the
        // woken thread need not wait for it.
        free_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any free_;
    std::int64_t running_ = 0; ///< Under `mutex_`.
};

struct Service {
    std::stop_source gameOver;
    FetchTurns fetchTurns;
    const std::unique_ptr<IAgent> downloadAgent = std::make_unique<WebRequestAgent>();

    std::mutex mutex; ///< Guards the rest. Never held across a call to the agent.
    OrderedMap<std::string, DownloadFileTask> downloadTasks;
    std::vector<Waiter> waiters;
    /// How often a task that was not under way has been set under way, which may undo what a waiter passed.
    std::uint64_t reopened = 0;

    // Fills in only what changes during a download; `url`, `fullPath` and `size` stay the
    // caller's. A file that the table does not know becomes `Clear` with 0 bytes. The caller holds
    // the mutex.
    void Refresh(DownloadFileTasks& tasks) const {
        for (DownloadFileTask& task : tasks) {
            const DownloadFileTask* known = downloadTasks.Find(task.fullPath);
            task.currentSize = known ? known->currentSize : 0;
            task.status = known ? known->status : Status::Clear;
            task.error = known ? known->error : nullptr;
        }
    }

    bool IsUnderWay(const DownloadFileTask& task) const {
        const DownloadFileTask* known = downloadTasks.Find(task.fullPath);
        return known && IsUnderWayStatus(known->status);
    }

    /// Each task of a waiter is passed once while none is set under way again, so that n files that end in
    /// order cost n looks, not n² / 2.
    void AnswerWaiters() {
        std::erase_if(waiters, [this](Waiter& waiter) {
            // With files A, B and C, `passed` is 2 once A and B have ended. If A is then set under
            // way again, `reopened` has moved on, so the count restarts at 0 and stops at A.
            if (waiter.reopenedAt != reopened) {
                waiter.passed = 0;
                waiter.reopenedAt = reopened;
            }
            while (waiter.passed < waiter.tasks.size() && !IsUnderWay(waiter.tasks[waiter.passed])) {
                ++waiter.passed;
            }
            if (waiter.passed < waiter.tasks.size()) {
                return false;
            }
            // Refreshed at the last moment, so the answer carries each file's final status, size
            // and error. An empty list gets here at once.
            Refresh(waiter.tasks);
            return waiter.result.SetResult(std::move(waiter.tasks));
        });
    }
};

// The other three statuses are only ever reported and cannot be asked for.
bool IsRequest(const DownloadFileTask& task) {
    return task.status == Status::Clear || task.status == Status::ReadyToDownload ||
           task.status == Status::Cancelled;
}

/// Absent when the body is shorter than it was declared to be.
std::optional<std::string> ReadDeclaredBody(Web::HttpStream& answer) {
    const std::optional<std::int64_t> length = answer.Head().ContentLength();
    // Refuses a missing length, a negative one and one above 4294967295.
    if (!length || !std::in_range<std::uint32_t>(*length)) {
        throw Web::TransferError("The answer declares no usable length.");
    }
    // Comes before the buffer is allocated, so the declared size is checked before it is used.
    Web::CheckAnswerSize(*length);
    const auto size = static_cast<std::size_t>(*length);
    // Not filled, so that a false length costs no memory.
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    for (std::span<char> rest(buffer.get(), size); !rest.empty();) {
        const std::size_t count = answer.Read(rest);
        // A read of nothing while bytes are still due means that the answer ended early. Of 10
        // declared bytes, reads of 6 and 4 complete the body, while 6 and then 0 give an absent
        // result. A declared length of 0 reads nothing and gives an empty text.
        if (count == 0) {
            return std::nullopt;
        }
        rest = rest.subspan(count);
    }
    return std::string(buffer.get(), size);
}

std::optional<std::string> FetchText(const std::string& url) {
    try {
        Service& service = Immortal<Service>();
        const std::stop_token stop = service.gameOver.get_token();
        // Ends a fetch that begins after `Release`, even when a turn is free.
        ThrowIfCancelled(stop);
        if (!service.fetchTurns.Take(stop)) {
            return std::nullopt;
        }
        // Returns the turn on every way out, exceptions included. `answer` is declared later and
        // so is destroyed first, which closes the stream before another fetch may start.
        const ScopeExit giveBack([&service] { service.fetchTurns.Give(); });
        Web::HttpStream answer = OpenUpdateRequest(url, stop);
        return ReadDeclaredBody(answer);
    } catch (const OperationCancelled&) {
        return std::nullopt;
    } catch (const Web::TransferCutShort&) {
        return std::nullopt;
    } catch (const std::exception&) {
        // A stop and a transfer cut short have been caught above and stay out of the log; other
        // exceptions are logged with the address.
        Log::LogErrorFormat("MirvHttpDownLoadHelper", "CreateWebRequestClient Exception, url = {0:q}", url);
        return std::nullopt;
    }
}

// Null means either that no text came, which `FetchText` has dealt with, or that it could not be
// read as a `Record`, which is logged here with the caller's format.
template <class Record>
std::shared_ptr<Record> FetchRecord(const std::string& url, std::string_view errorFormat) {
    const std::optional<std::string> text = FetchText(url);
    try {
        return text ? Record::LoadFromJson(ParseJson(*text)) : nullptr;
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kTag, errorFormat, error);
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Overlay::VersionMeta> DownloadService::DownloadVersionMeta(const std::string& url) {
    return FetchRecord<Overlay::VersionMeta>(url, "DownloadVersionMeta Exception = {0}");
}

std::shared_ptr<Overlay::PatchMeta> DownloadService::DownloadPatchMeta(const std::string& url) {
    return FetchRecord<Overlay::PatchMeta>(url, "DownloadPatchMeta Exception = {0}");
}

std::shared_ptr<Update::AppUpdateMeta> DownloadService::DownloadAppUpdateMeta(const std::string& url) {
    return FetchRecord<Update::AppUpdateMeta>(url, "DownloadAppUpdateMeta Exception = {0}");
}

Task<DownloadFileTasks> DownloadService::SetDownloadTaskAsync(DownloadFileTasks requests) {
    // Checked before anything is sent, so one wrong status refuses the whole list and gives an
    // empty task.
    if (!std::ranges::all_of(requests, IsRequest)) {
        Log::LogError(kTag, "DownloadPatchAsync status error.");
        return {};
    }
    Service& service = Immortal<Service>();
    // The agent reports each file's first state before this returns, and those reports lock the
    // mutex, so it must not be held yet. It also means that the table is up to date when the
    // waiter is added.
    service.downloadAgent->SendDownloadTasks(requests);

    const std::scoped_lock lock(service.mutex);
    service.waiters.push_back({std::move(requests)});
    // Taken before `AnswerWaiters`, which may answer this waiter and erase it.
    Task<DownloadFileTasks> result = service.waiters.back().result.GetTask();
    // Needed for a list with nothing under way, such as one of `Clear` requests: its reports have
    // already passed, and no later one need come.
    service.AnswerWaiters();
    return result;
}

void DownloadService::GetDownloadProgress(DownloadFileTasks& tasks) {
    Service& service = Immortal<Service>();
    const std::scoped_lock lock(service.mutex);
    service.Refresh(tasks);
}

void DownloadService::ClearDownloadTasks() {
    Service& service = Immortal<Service>();
    const std::scoped_lock lock(service.mutex);
    // With the table empty no file counts as under way, so every waiter is answered with `Clear`
    // and 0 bytes.
    service.downloadTasks.Clear();
    service.AnswerWaiters();
}

void DownloadService::Release() {
    Service& service = Immortal<Service>();
    // Wakes fetches that wait for a turn and signals the running ones. The agent then reports its
    // files as `Clear`, which answers their waiters, so the mutex is left free here.
    service.gameOver.request_stop();
    service.downloadAgent->Release();
}

void DownloadService::NotifyStatus(const DownloadFileTask& task) {
    Service& service = Immortal<Service>();
    const std::scoped_lock lock(service.mutex);
    if (task.status == Status::Clear) {
        service.downloadTasks.Remove(task.fullPath);
    } else if (task.status == Status::ReadyToDownload || service.downloadTasks.Contains(task.fullPath)) {
        // Looks at the old entry, so it must come before `Set`. Going from `Error` to
        // `ReadyToDownload` raises the count, while `ReadyToDownload` to `Downloading` does not.
        // Except for `ReadyToDownload`, a report on an unknown file is ignored, so a late one
        // cannot bring back a file that was cleared.
        if (!service.IsUnderWay(task)) {
            service.reopened += IsUnderWayStatus(task.status) ? 1 : 0;
        }
        service.downloadTasks.Set(task.fullPath, task);
    }
    service.AnswerWaiters();
}

// Changes no status, so no waiter needs another look. Progress for a file no longer in the table
// is dropped.
void DownloadService::NotifyProgress(const std::string& fullPath, std::int64_t currentSize) {
    Service& service = Immortal<Service>();
    const std::scoped_lock lock(service.mutex);
    if (DownloadFileTask* known = service.downloadTasks.Find(fullPath)) {
        known->currentSize = currentSize;
    }
}

} // namespace Quarlow::FileSystem::Download
