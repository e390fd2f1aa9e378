#pragma once

#include "assets/loader/load_callbacks.h"

#include <utility>

namespace Quarlow::Assets {

/// Owns the handle of an asset request, and gives it back when it is destroyed, reset or assigned to. As a
/// component's member it also covers an object that never woke.
class AssetLease {
public:
    static constexpr LoadHandle kNone = -1;

    AssetLease() = default;
    explicit AssetLease(LoadHandle handle) : handle_(handle) {}
    AssetLease(AssetLease&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}
    AssetLease& operator=(AssetLease other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~AssetLease() { Reset(); }

    LoadHandle Handle() const { return handle_; }
    void Reset();

private:
    LoadHandle handle_ = kNone;
};

} // namespace Quarlow::Assets
