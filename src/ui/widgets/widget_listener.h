#pragma once

#include "ui/events/event_trigger_helper.h"

namespace Quarlow::UI::UIWrap {

/// Has an event of the widget's object call one of its methods, for as long as the widget lives; the receiver
/// may outlive it. Adding the receiver runs a script, which may destroy anything. Returns the handle.
template <class FrontEnd, class Widget, class Method>
int Listen(Widget& widget, Method method) {
    return FrontEnd::Add(widget.OwnerRef(),
                         [self = Ref(&widget), method](const TouchEventData& eventData, const LuaTable&) {
                             if (!self) {
                                 return;
                             }
                             if constexpr (std::is_invocable_v<Method, Widget&>) {
                                 std::invoke(method, *self);
                             } else {
                                 std::invoke(method, *self, eventData);
                             }
                         });
}

} // namespace Quarlow::UI::UIWrap
