/*
 * Sends one feedback report at a time: it opens and measures the logs, posts a description of
 * them, then puts the logs that the answer accepts into the store. `UploadFeedback` does the
 * preparation and hands over to the coroutine `SendFeedback`, which turns a failure into a status
 * and a log line. Both record the phases through `Publish` in one shared `ReportState`, which
 * `GetProgress` reads under the same lock. That state shares its streams with the request bodies,
 * so progress is the position of the very stream being sent.
 */
#include "app/extras/feedback/log_trace.h"

#include "app/extras/feedback/log_file_stream.h"
#include "base/files.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/log/log_file.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "web/http_client.h"

#include <mutex>

namespace Quarlow::G7::Feedback {
namespace {

constexpr std::string_view kLogTag = "LogTrace";
constexpr std::chrono::seconds kReportTimeout{15};
// Given to a new client for each file, so it is not shared by the uploads of a report.
constexpr std::chrono::minutes kUploadTimeout{45};

struct Upload {
    ResponseDataFileInfo target;
    std::shared_ptr<LogFileStream> stream;
};

/// Written on the main thread only.
struct ReportState {
    // Guards the status and the list together, so that a reader on another thread never sees a new
    // status with the old list.
    std::mutex mutex;
    Status status = Status::None;
    std::vector<Upload> uploads;
};

/// Ends a report; its message is the log line, after the name of the failure status.
class ReportFailure : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "ReportFailure"; }
};

/// Declares what the stream really yields, which is less than its length when the file has shrunk.
class LogBody final : public Web::BodySource {
public:
    explicit LogBody(std::shared_ptr<LogFileStream> stream) : stream_(std::move(stream)) {}

    std::int64_t Length() const override { return stream_->Available(); }
    std::size_t Read(std::span<char> buffer) override { return stream_->Read(buffer); }

private:
    std::shared_ptr<LogFileStream> stream_;
};

bool IsBusy() {
    ReportState& state = Immortal<ReportState>();
    const std::lock_guard lock(state.mutex);
    return state.status == Status::Prepare || state.status == Status::SendingMessage ||
           state.status == Status::UploadingFile;
}

/// The uploads that it replaces close their files.
void Publish(Status status, std::vector<Upload> uploads = {}) {
    // Without a second argument the list is emptied, so a phase that names no uploads also clears
    // the progress of the report before.
    ReportState& state = Immortal<ReportState>();
    const std::lock_guard lock(state.mutex);
    state.status = status;
    state.uploads = std::move(uploads);
}

/// A log that the report announces, opened when it was measured, so that what is sent is what was measured.
struct PreparedLog {
    std::string name;
    Descriptor file;
};

/// The logs with content. One that the rule for what leaves the device refuses is left out, as the log says.
std::vector<PreparedLog> PrepareFiles(std::vector<RequestDataFileInfo>& files) {
    using Logger::kAppLog, Logger::kEngineLog;
    std::vector<PreparedLog> prepared;
    for (const std::string_view name :
         {kAppLog.current, kAppLog.history, kEngineLog.current, kEngineLog.history}) {
        const std::string path = Config::ExternalName(name);
        try {
            std::optional<Descriptor> file =
                OpenToRead(Engine::Application::PersistentDataPath(), path, {.singleLink = true});
            // A missing file counts as size 0 and is skipped like an empty one.
            if (const std::uint64_t size = file ? SizeOf(*file, path) : 0; size > 0) {
                // Both lists grow together, because `OpenUploads` finds the open file of an
                // announced one by its index.
                files.push_back({std::string(name), static_cast<std::int64_t>(size)});
                prepared.push_back({std::string(name), std::move(*file)});
            }
        } catch (const IoError& error) {
            Log::LogWarningFormat(kLogTag, "The report leaves out {0}: {1}", name, error.Message());
        }
    }
    return prepared;
}

// Turns the response into an answer that lists at least one file entry, or raises. The text is
// quoted only through `ForLog`, which keeps the credentials out of the log.
ResponseData ReadAnswer(Web::HttpResponse response) {
    if (!response.IsOk()) {
        throw ReportFailure(Format("response.StatusCode = {0}", response.status));
    }
    const std::string text = std::move(response).Text();
    std::optional<ResponseData> answer = ResponseData::Parse(text);
    if (!answer) {
        throw ReportFailure("parse response fail.");
    }
    if (answer->files.empty()) {
        throw ReportFailure(Format("parse response fail. content = {0:q}", ResponseData::ForLog(text)));
    }
    return std::move(*answer);
}

std::shared_ptr<LogFileStream> OpenLog(PreparedLog& log, std::int64_t length) {
    try {
        // The descriptor moves into the stream, so a prepared log can be opened only once.
        return std::make_shared<LogFileStream>(std::move(log.file), Config::ExternalName(log.name), length);
    } catch (const Error& error) {
        throw ReportFailure(Format("LogFileStream Exception = {0}", error));
    }
}

/// The announced files that the server accepts, each up to the smaller of the two sizes.
std::vector<Upload> OpenUploads(const std::vector<RequestDataFileInfo>& files, std::vector<PreparedLog>& logs,
                                const ResponseData& answer) {
    std::vector<Upload> uploads;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const RequestDataFileInfo& file = files[index];
        if (const ResponseDataFileInfo* target = answer.FindFile(file.filename)) {
            // A log measured at 500 bytes, of which the server accepts 300, is sent up to byte
            // 300. A negative size in the answer passes through `std::min` and is refused by the
            // constructor of the stream.
            uploads.push_back({*target, OpenLog(logs.at(index), std::min(file.size, target->filesize))});
        }
    }
    // The answer may list files and yet name none of those announced.
    if (uploads.empty()) {
        throw ReportFailure("log file is empty.");
    }
    return uploads;
}

// Starts the upload and returns without waiting for it. The body holds its own reference to the
// stream. The headers have to be set before `PutAsync`, as they belong to this one client.
Task<Web::HttpResponse> StartPut(StoreKind store, const ResponseData& answer, const Upload& upload) {
    Web::HttpClient client(kUploadTimeout);
    Web::HttpHeaders& headers = client.DefaultHeaders();
    std::string url = answer.ossUrl + '/' + upload.target.key;
    if (store == StoreKind::Cos) {
        url += '?' + upload.target.authorization;
    } else {
        headers.SetAuthorization(upload.target.authorization);
    }
    if (store == StoreKind::S3) {
        headers.Set("x-amz-content-sha256", "UNSIGNED-PAYLOAD");
    }
    headers.SetDate(answer.date);
    return client.PutAsync(std::move(url), std::make_shared<LogBody>(upload.stream),
                           "text/plain; charset=utf-8");
}

void CheckStored(const Web::HttpResponse& response, const Upload& upload) {
    if (!response.IsOk()) {
        // The store's text may repeat the authorization, so it is blanked before it reaches the
        // log.
        throw ReportFailure(Format("response.StatusCode = {0}, content = {1:q}", response.status,
                                   upload.target.WithoutAuthorization(response.Text())));
    }
}

/// For use inside `catch (...)`.
std::string DescribeFailure() {
    // Rethrows the current exception to sort it by type. The handlers for particular types must
    // stay ahead of the last one, which takes everything.
    try {
        throw;
    } catch (const ReportFailure& failure) {
        return failure.Message();
    } catch (const ArgumentNull& error) {
        return Format("ArgumentNullException = {0}", error);
    } catch (const Web::TransferError& error) {
        return Format("HttpRequestException = {0}", error);
    } catch (...) {
        return Format("Exception = {0}", DescribeCurrentException());
    }
}

// The parameters are taken by value because the coroutine goes on using them after its caller has
// returned.
Task<> SendFeedback(StoreKind store, std::optional<std::string> url, RequestData report,
                    std::vector<PreparedLog> logs) {
    // The status to publish if something raises now. It changes once the answer has been read, so
    // an unreadable answer is a failure of the message, while an answer that matches no log is one
    // of the upload.
    Status failure = Status::SendingMessageFail;
    std::vector<Upload> uploads;
    try {
        Publish(Status::SendingMessage);
        if (!url) {
            throw ArgumentNull("The report has no address.");
        }
        Task<Web::HttpResponse> post =
            Web::HttpClient(kReportTimeout)
                .PostAsync(*url, report.ToJson(), "application/json; charset=utf-8");
        // Waits for the post without taking its result, which the next line then moves out of
        // `post`.
        co_await Task<>(post);
        const ResponseData answer = ReadAnswer(std::move(post).TakeResult());

        failure = Status::UploadingFileFail;
        uploads = OpenUploads(report.files, logs, answer);
        // The list is copied but the streams are shared, so closing them here also shows in
        // `GetProgress`.
        Publish(Status::UploadingFile, uploads);
        for (const Upload& upload : uploads) {
            // The files go one after another, and the first failure ends the report, leaving the
            // later ones unsent.
            const Task<Web::HttpResponse> put = StartPut(store, answer, upload);
            CheckStored(co_await put, upload);
            upload.stream->Close();
        }
    } catch (...) {
        // Also meets streams that the loop has already closed, for which `Close` changes nothing.
        // The list is then published again, so the files of a failed upload keep their totals,
        // with a current position of 0.
        for (const Upload& upload : uploads) {
            upload.stream->Close();
        }
        Publish(failure, uploads);
        Log::LogErrorFormat(kLogTag, "{0}. {1}", failure, DescribeFailure());
        co_return;
    }
    Publish(Status::Success);
    Log::LogInfo(kLogTag, "Success");
}

} // namespace

bool LogTrace::UploadFeedback(StoreKind store, std::optional<std::string> url, RequestData report) {
    // The check and the `Publish` below lock separately. No second report can slip in between
    // because only the main thread starts one.
    if (IsBusy()) {
        Log::LogError(kLogTag, "In Progress");
        return false;
    }
    Publish(Status::Prepare);
    // Whatever the caller listed is dropped: only logs opened here may be announced.
    report.files.clear();
    std::vector<PreparedLog> logs = PrepareFiles(report.files);
    if (report.files.empty()) {
        Publish(Status::PrepareFail);
        Log::LogError(kLogTag, "log file is empty.");
        return false;
    }
    // The task is not awaited, so true means only that the report is under way.
    SendFeedback(store, std::move(url), std::move(report), std::move(logs));
    return true;
}

OrderedMap<std::string, Progress> LogTrace::GetProgress(Status& status) {
    ReportState& state = Immortal<ReportState>();
    const std::lock_guard lock(state.mutex);
    status = state.status;
    OrderedMap<std::string, Progress> progress;
    for (const auto& [target, stream] : state.uploads) {
        // The lock covers the list, not the reading of the file. The position is atomic and may
        // advance meanwhile.
        progress.Add(target.filename, {.total = stream->Length(), .current = stream->Position()});
    }
    return progress;
}

} // namespace Quarlow::G7::Feedback
