/*
 * Both functions use one process-wide stop source, so a single request reaches tokens taken before
 * or after.
 */
#include "web/shutdown.h"

#include "base/immortal.h"

namespace Web {
namespace {

struct AbortState {
    std::stop_source source;
};

} // namespace

void Shutdown() {
    Base::Immortal<AbortState>().source.request_stop();
}

std::stop_token AbortToken() {
    return Base::Immortal<AbortState>().source.get_token();
}

} // namespace Web
