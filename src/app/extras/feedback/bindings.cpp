/*
 * Makes feedback reports available to scripts: the status values, the progress record, and a
 * `LogTrace` class with one upload function for each kind of store. All three upload functions go
 * through the `Upload` template to `LogTrace::UploadFeedback`.
 */
#include "app/extras/feedback/log_trace.h"
#include "app/extras/registration.h"
#include "core/vocabulary.h"
#include "lua/registry.h"

namespace Quarlow {
namespace {

using namespace G7::Feedback;

using Text = std::optional<std::string>;

// The store is a template argument so that each kind has a function of its own to bind, and a
// script picks the store by the name it calls.
template <StoreKind store>
bool Upload(Text url, Text userId, Text feedbackType, Text message, Text serverId,
            OrderedMap<std::string, std::string> others, OrderedMap<std::string, int> luacodeVersion) {
    // `files` starts empty because `UploadFeedback` fills it with the logs that it finds.
    return LogTrace::UploadFeedback(store, std::move(url),
                                    {.feedbackType = std::move(feedbackType),
                                     .userId = std::move(userId),
                                     .serverId = std::move(serverId),
                                     .message = std::move(message),
                                     .others = std::move(others),
                                     .luacodeVersion = std::move(luacodeVersion),
                                     .files = {}});
}

} // namespace

void BindFeedback(Scripting::Registry& registry) {
    registry.Enum<Status>("Quarlow.G7.Feedback.Status");

    registry.Class<Progress>("Quarlow.G7.Feedback.Progress")
        .ThreadSafe()
        .Constructor<>()
        .Field<&Progress::total>("Total")
        .Field<&Progress::current>("Current");

    registry.Class("Quarlow.G7.Feedback.LogTrace")
        .Static<&Upload<StoreKind::Plain>>("UploadFeedback")
        .Static<&Upload<StoreKind::S3>>("UploadFeedbackS3")
        .Static<&Upload<StoreKind::Cos>>("UploadFeedbackCOS")
        .ThreadSafe()
        .Static<&LogTrace::GetProgress>("GetProgress");
}

} // namespace Quarlow
