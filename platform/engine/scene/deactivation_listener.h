#pragma once

#include <atomic>

namespace Engine {

/// For a component whose state must outlast the `OnDisable` calls of its neighbours.
class DeactivationListener {
public:
    /// Its object became inactive, and every `OnDisable` that this caused has run. Also for a component that
    /// was disabled already.
    virtual void OnDeactivated() = 0;

    /// Those that exist, dead ones not yet freed included: while there are none, a deactivation need not
    /// look through its components for them.
    static int Count() { return count_.load(std::memory_order_relaxed); }

protected:
    DeactivationListener() { ++count_; }
    DeactivationListener(const DeactivationListener&) { ++count_; }
    DeactivationListener& operator=(const DeactivationListener&) = default;
    ~DeactivationListener() { --count_; }

private:
    static inline std::atomic<int> count_ = 0;
};

} // namespace Engine
