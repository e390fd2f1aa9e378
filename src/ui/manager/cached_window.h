#pragma once

#include "base/signal.h"
#include "core/vocabulary.h"
#include "lua/values.h"

namespace Quarlow::UI {

/// A component's own copy of its object's window table, to pass along with its events.
class CachedWindow {
public:
    CachedWindow() = default;
    CachedWindow(const CachedWindow&) = delete;
    CachedWindow& operator=(const CachedWindow&) = delete;

    /// Once, when the component wakes. It may run a script, which may destroy anything. A component that the
    /// object's own `Create` function has added gets the table when that returns.
    void Fetch(SceneObject& object);
    /// Null before then, and for good if the object had no table to give.
    const LuaTable& Table() const { return table_; }

private:
    LuaTable table_;
    ScopedConnection pending_;
};

} // namespace Quarlow::UI
