#pragma once

#include "base/immortal.h"
#include "core/events/listener_set.h"
#include "core/vocabulary.h"
#include "lua/values.h"

#include <functional>

namespace Quarlow::Common {

/// See `ListenerRegistry`.
template <class Event, bool PassesHandle, class... Payload>
class BasicListenerRegistry { // NOLINT(bugprone-crtp-constructor-accessibility): never cast to `Event`
public:
    using EventDelegate = std::conditional_t<PassesHandle, std::function<void(int, const Payload&...)>,
                                             std::function<void(const Payload&...)>>;

    /// Handles count from 1 through all objects of the event class, and are never reused. A null listener
    /// gets a handle too, and does nothing.
    int Subscribe(EventDelegate callBack) { return Add({.callBack = std::move(callBack)}); }
    /// The function receives the table before the payload.
    int Subscribe(LuaTable luaTable, LuaFunction luaCallBack) {
        return Add({.luaTable = std::move(luaTable), .luaCallBack = std::move(luaCallBack)});
    }

    /// Returns whether there was such a listener. One that belongs to another object of the class is removed
    /// too; that object keeps the handle, and logs a failure for it at every firing.
    bool Unsubscribe(int handle) { return listeners_.Remove(handle); }
    void Clear() { listeners_.Clear(); }
    /// Stops calling the listeners, but leaves them with the class until they are unsubscribed.
    void Abandon() { listeners_.Abandon(); }
    bool IsEmpty() const { return listeners_.IsEmpty(); }

    /// Calls the listeners in the order of an `OrderedSet` of their handles. One that fails is logged and the
    /// rest still run. A listener may subscribe (from the next firing on), unsubscribe, clear, fire again or
    /// destroy the owner, which is why the payload is taken by value.
    void FireEvent(Payload... payload) const {
        Scripting::LuaCallRun luaCalls;
        const auto callOne = [&](int handle, const Functor* functor) {
            Event::BeforeListener(std::as_const(payload)...);
            if (!functor) {
                ListenerSet::ThrowMissingFunctor(handle);
            }
            if constexpr (PassesHandle) {
                functor->FireEvent(luaCalls, handle, payload...);
            } else {
                functor->FireEvent(luaCalls, payload...);
            }
        };
        const ListenerSet::Call thunk = [](const void* context, int handle, const void* functor) {
            (*static_cast<decltype(&callOne)>(context))(handle, static_cast<const Functor*>(functor));
        };
        listeners_.Fire(Event::kFailureLog, thunk, &callOne);
    }

    /// Runs before each listener, inside its guard. An event class may declare its own.
    static void BeforeListener(const Payload&...) {}

private:
    struct Functor {
        EventDelegate callBack;
        LuaTable luaTable;
        LuaFunction luaCallBack;

        template <class... Arguments>
        void FireEvent(Scripting::LuaCallRun& luaCalls, const Arguments&... arguments) const {
            if (callBack) {
                callBack(arguments...);
            } else {
                luaCalls.Call(luaCallBack, luaTable, arguments...);
            }
        }
    };

    /// A type of its own, so that each event class has its own table.
    struct Table : ListenerTable {};

    int Add(Functor functor) { return listeners_.Add(std::make_shared<const Functor>(std::move(functor))); }

    ListenerSet listeners_{Immortal<Table>()};
};

/// The base of every event class. An event object holds C++ and Lua listeners by handle, until they are
/// removed or it is destroyed. Main thread only.
///
///     struct DoorEvent : Common::ListenerRegistry<DoorEvent, float, LuaTable> {
///         static constexpr Common::FailureLog kFailureLog{"Door", "DoorEvent {0}"};
///     };
template <class Event, class... Payload>
using ListenerRegistry = BasicListenerRegistry<Event, false, Payload...>;

/// The same, for listeners that receive their own handle before the payload.
template <class Event, class... Payload>
using HandlePassingRegistry = BasicListenerRegistry<Event, true, Payload...>;

} // namespace Quarlow::Common
