/*
 * Holds the process-wide stop request, which the pool, task waits and resumptions consult, and a
 * mutex-guarded stack of names for what shutdown is busy with.
 */
#include "base/async/shutdown.h"

#include "base/async/shutdown_steps.h"
#include "base/immortal.h"
#include "base/text.h"

#include <mutex>
#include <vector>

namespace Base {
namespace {

struct ShutdownState {
    std::stop_source source;
    std::mutex mutex;
    std::vector<std::string> stages; ///< Under `mutex`, outermost first.
};

} // namespace

void ShutdownAsync() {
    // Only the first request returns true, so the teardown runs once.
    if (!Immortal<ShutdownState>().source.request_stop()) {
        return;
    }
    // Running jobs can still complete tasks and post their delivery, so the pool ends before the
    // posts are dropped.
    Detail::JoinPool();
    Detail::DropPostedActions();
    Detail::FreeSuspendedFrames();
}

std::stop_token ShutdownToken() {
    return Immortal<ShutdownState>().source.get_token();
}

ShutdownStage::ShutdownStage(std::string what) {
    ShutdownState& state = Immortal<ShutdownState>();
    const std::scoped_lock lock(state.mutex);
    state.stages.push_back(std::move(what));
}

ShutdownStage::~ShutdownStage() {
    ShutdownState& state = Immortal<ShutdownState>();
    const std::scoped_lock lock(state.mutex);
    // Removes the newest name, whichever object pushed it, so stages must end in reverse order.
    state.stages.pop_back();
}

std::string ShutdownStages() {
    ShutdownState& state = Immortal<ShutdownState>();
    const std::scoped_lock lock(state.mutex);
    return Join(state.stages, ": ");
}

bool Detail::ShutdownHasBegun() {
    return Immortal<ShutdownState>().source.stop_requested();
}

} // namespace Base
