/*
 * Keeps one entry per address with a count of its users: `Load` joins or starts the task and adds
 * a user, and `Release` takes one away.
 */
#include "app/extras/images/image_loader_helper.h"

namespace Quarlow::G7::Platform {

// A cancelled download ends without bytes too, but does not count as failed, so `Load` hands out
// its empty result and starts no new one.
bool ImageLoaderHelper::LoadTask::HasFailed() const {
    return task.IsSucceeded() && !task.Result() && !tokenSource.stop_requested();
}

ImageTask ImageLoaderHelper::Load(const std::string& url) {
    LoadTask& load = tasks_[url];
    if (!load.task || load.HasFailed()) {
        load.task = ImageHttpHelper::Get(url, load.tokenSource.get_token());
    }
    ++load.users;
    return load.task;
}

bool ImageLoaderHelper::Release(const std::string& url) {
    const auto found = tasks_.find(url);
    if (found == tasks_.end()) {
        return false;
    }
    if (--found->second.users == 0) {
        found->second.tokenSource.request_stop();
        tasks_.erase(found);
    }
    return true;
}

bool ImageLoaderHelper::Cancel(const std::string& url) {
    const auto found = tasks_.find(url);
    if (found == tasks_.end()) {
        return false;
    }
    found->second.tokenSource.request_stop();
    return true;
}

} // namespace Quarlow::G7::Platform
