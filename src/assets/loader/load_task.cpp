/*
 * Runs a requester's callback and logs what it raises, so that the calling routine can carry on to
 * its end.
 */
#include "assets/loader/load_task.h"

#include "core/log/log.h"

namespace Quarlow::Assets {

void ILoadTask::CallRequester(std::string_view complaint, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Log::LogErrorFormat(kLogTag, complaint, DescribeCurrentException());
    }
}

} // namespace Quarlow::Assets
