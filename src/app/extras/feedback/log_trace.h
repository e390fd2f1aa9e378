#pragma once

#include "app/extras/feedback/report_messages.h"
#include "base/enum_names.h"

namespace Quarlow::G7::Feedback {

/// Of the current or the last report. It is busy in the three phases, each of which has its failure.
enum class Status {
    None,
    Prepare,
    PrepareFail,
    SendingMessage,
    SendingMessageFail,
    UploadingFile,
    UploadingFileFail,
    Success
};

constexpr auto EnumNames(Status) {
    using enum Status;
    return Base::Enumerators<None, Prepare, PrepareFail, SendingMessage, SendingMessageFail, UploadingFile,
                             UploadingFileFail, Success>();
}

/// In bytes. `current` is 0 except for the file that is being sent.
struct Progress {
    std::int64_t total = 0;
    std::int64_t current = 0;
};

/// How the object store wants an upload authorized.
enum class StoreKind {
    Plain, ///< In a header.
    S3,    ///< In a header, with another that says that the payload is not signed.
    Cos    ///< In the query of the address.
};

/// Sends a player's report to the report server, and then the logs of this run and the last to the object
/// store that the server names. One report at a time.
class LogTrace {
public:
    /// Starts a report, whose `files` it fills in. False while another is busy, and when no log has content.
    /// It raises nothing: later failures show in the status and the log. Main thread only.
    static bool UploadFeedback(StoreKind store, std::optional<std::string> url, RequestData report);

    /// By file name, the files of an upload that is under way or has failed. Any thread.
    static Base::OrderedMap<std::string, Progress> GetProgress(Status& status);
};

} // namespace Quarlow::G7::Feedback
