#pragma once

#include "base/signal.h"
#include "core/events/base_event_component.h"
#include "ui/events/ui_events.h"

namespace Quarlow {

/// Holds its object's window table, and reports the object's end once: when it is destroyed, or, if it has
/// never woken and so will not hear of that, when its events are cleared.
class UserDataBehaviour : public Common::BaseEventComponent {
public:
    static Description<UserDataBehaviour> Describe();

    /// Null until it is bound.
    const LuaTable& LuaWindow() const { return luaWindow_; }
    /// Keeps what `create(object)` returns. After an error it is still unbound.
    void Bind(const LuaFunction& create);
    /// Whether that call is running.
    bool IsBinding() const { return binding_; }

    void ClearAllEvents() override;

    /// Emitted once, when `Bind` has a table.
    Signal<const LuaTable&> bound;
    /// Not fired without a table.
    UI::Event::WindowEvent destroyWindowEvent;

private:
    void OnDestroy() override { ReportEnd(); }
    void ReportEnd();

    LuaTable luaWindow_;
    bool binding_ = false;
    bool destroyed_ = false;
};

} // namespace Quarlow
