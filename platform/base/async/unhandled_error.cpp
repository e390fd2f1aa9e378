/*
 * Routes errors that have no caller to a replaceable process-wide hook, or to standard error while
 * none is set.
 */
#include "base/async/unhandled_error.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/errors.h"
#include "base/immortal.h"

namespace Base {
namespace {

struct HookSlot {
    std::mutex mutex;
    UnhandledErrorHook hook;
};

void CallHook(const std::exception& error) {
    auto& slot = Immortal<HookSlot>();
    std::unique_lock lock(slot.mutex);
    // Copied so that it runs without the lock; a hook may then replace itself without deadlock.
    const UnhandledErrorHook hook = slot.hook;
    lock.unlock();
    if (hook) {
        hook(error);
    } else {
        std::fprintf(stderr, "Unhandled error: %s\n", DescribeException(error).c_str());
    }
}

} // namespace

void SetUnhandledErrorHook(UnhandledErrorHook hook) {
    auto& slot = Immortal<HookSlot>();
    const std::lock_guard lock(slot.mutex);
    // The old hook leaves in the parameter, which is destroyed after the lock is released.
    std::swap(slot.hook, hook);
}

void ReportUnhandledError(const std::exception_ptr& error) noexcept {
    try {
        // The outer `try` also catches what the hook raises, which would otherwise end the process
        // through `noexcept`.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& known) {
            CallHook(known);
        } catch (...) {
            CallHook(Error(DescribeCurrentException()));
        }
    } catch (...) {
        std::fputs("The unhandled-error hook itself failed.\n", stderr);
    }
}

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return DescribeCurrentException();
    }
}

} // namespace Base
