/*
 * Holds one delegate for the process; Log loads it once, so a concurrent change cannot null it
 * before the call.
 */
#include "mirvfs/log.h"

#include <atomic>

namespace Mirvfs {
namespace {

std::atomic<mirvfs_logdelegate> logDelegate;

} // namespace

void SetLogDelegate(mirvfs_logdelegate delegate) {
    logDelegate = delegate;
}

void Log(mirvfs_loglevel level, const std::string& text) {
    if (const mirvfs_logdelegate delegate = logDelegate) {
        delegate(text.c_str(), level);
    }
}

} // namespace Mirvfs
