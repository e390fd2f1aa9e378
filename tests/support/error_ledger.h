#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The errors of one log, from every thread. On destruction it fails the test for each that was not taken.
class ErrorLedger {
public:
    /// Takes the oldest error that contains `part`; false if there is none.
    [[nodiscard]] bool TakeError(std::string_view part);
    /// Takes all errors, oldest first.
    std::vector<std::string> TakeErrors();

protected:
    explicit ErrorLedger(const char* logName) : logName_(logName) {}
    ~ErrorLedger();

    void AddError(std::string_view error);

private:
    const char* logName_;
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

} // namespace Testing
