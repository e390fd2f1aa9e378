/*
 * Collects errors under a lock until a test takes them, and reports those left over as test
 * failures when the ledger is destroyed.
 */
#include "support/error_ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Testing {

ErrorLedger::~ErrorLedger() {
    // Reads without the lock, so no thread may still be adding errors by now.
    for (const std::string& error : errors_) {
        ADD_FAILURE() << "Unexpected in the " << logName_ << ": " << error;
    }
}

void ErrorLedger::AddError(std::string_view error) {
    const std::scoped_lock lock(mutex_);
    errors_.emplace_back(error);
}

bool ErrorLedger::TakeError(std::string_view part) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find_if(
        errors_, [part](const std::string& error) { return error.find(part) != std::string::npos; });
    if (found == errors_.end()) {
        return false;
    }
    // Removes one entry only; an error logged twice must be taken twice.
    errors_.erase(found);
    return true;
}

std::vector<std::string> ErrorLedger::TakeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

} // namespace Testing
