#include "base/async/shutdown.h"

#include "base/async/shutdown_steps.h"
#include "base/immortal.h"

namespace Base {
namespace {

struct ShutdownState {
    std::stop_source source;
};

} // namespace

void ShutdownAsync() {
    if (!Immortal<ShutdownState>().source.request_stop()) {
        return;
    }
    Detail::JoinPool();
    Detail::DropPostedActions();
    Detail::FreeSuspendedFrames();
}

std::stop_token ShutdownToken() {
    return Immortal<ShutdownState>().source.get_token();
}

bool Detail::ShutdownHasBegun() {
    return Immortal<ShutdownState>().source.stop_requested();
}

} // namespace Base
