#pragma once

namespace Engine {

/// For a component whose state must outlast the `OnDisable` calls of its neighbours.
class DeactivationListener {
public:
    /// Its object became inactive, and every `OnDisable` that this caused has run. Also for a component that
    /// was disabled already.
    virtual void OnDeactivated() = 0;

protected:
    ~DeactivationListener() = default;
};

} // namespace Engine
