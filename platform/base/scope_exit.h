#pragma once

#include <utility>

namespace Base {

/// Runs an action when its scope ends, by return or by exception. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() {
        if (armed_) {
            action_();
        }
    }

    /// Cancels the action.
    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

} // namespace Base
