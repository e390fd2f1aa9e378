/*
 * Maps each UI event to a front end type, through which C++ code and the Lua bindings add and
 * remove listeners in the same way. An alias names the event member, and the member's class tells
 * which component owns the event. DestroyWindow differs in finding its component through
 * GetUserDataBehaviour, and the global events need no object at all. The class has no data of its
 * own: listeners live in the components' events or, for the global ones, in GlobalUIEvent. A new
 * event needs an alias here and a binding in BindEvents before scripts can use it.
 */
#pragma once

#include "core/events/listener_front_end.h"
#include "ui/events/drop_event_behaviour.h"
#include "ui/events/global_ui_event.h"
#include "ui/events/link_click_behaviour.h"
#include "ui/events/update_event_behaviour.h"
#include "ui/events/value_changed_behaviour.h"
#include "ui/events/video_loader_behaviour.h"
#include "ui/input/touch_event_behaviour.h"
#include "ui/manager/user_data_behaviour.h"

namespace Quarlow::UI {

/// Adds and removes the listeners of an object's UI events. Both add the component that owns the event where
/// the object lacks it.
///
///     const int handle = EventTriggerHelper::PointerClick::Add(object, listener);
///     EventTriggerHelper::PointerClick::Remove(object, handle);
///
/// Scripts say `AddPointerClickListener(object, function, table)` and `RemovePointerClickListener`. The
/// folder of a widget with events of its own binds those into the same Lua class.
class EventTriggerHelper {
    // `auto` lets Member be a pointer to a data member, as with `&TouchEventBehaviour::dragEvent`,
    // or to a member function that returns the event, as with
    // `&VideoLoaderBehaviour::VideoPlayEndEvent`. The video events need the second form because
    // their data members are shared pointers and not the events themselves.
    template <auto Member>
    using FrontEnd = Common::ListenerFrontEnd<Member>;

    /// An object without a holder gets its window table too.
    static Ref<UserDataBehaviour> GetUserDataBehaviour(SceneObject& object);

public:
    // Scripts see this string, so changing it breaks those that name the class. Code that binds
    // more listeners into the class must pass the same value to the registry, as BindEvents does,
    // or they end up under another name.
    static constexpr std::string_view kLuaName = "Quarlow.UI.EventTriggerHelper";

    using PointerDown = FrontEnd<&TouchEventBehaviour::pointerDownEvent>;
    using PointerMove = FrontEnd<&TouchEventBehaviour::pointerMoveEvent>;
    using PointerUp = FrontEnd<&TouchEventBehaviour::pointerUpEvent>;
    using PointerCancel = FrontEnd<&TouchEventBehaviour::pointerCancelEvent>;
    using PointerClick = FrontEnd<&TouchEventBehaviour::pointerClickEvent>;
    using PointerEnter = FrontEnd<&TouchEventBehaviour::pointerEnterEvent>;
    using PointerExit = FrontEnd<&TouchEventBehaviour::pointerExitEvent>;
    using BeginLongPress = FrontEnd<&TouchEventBehaviour::beginLongPressEvent>;
    using LongPress = FrontEnd<&TouchEventBehaviour::longPressEvent>;
    using EndLongPress = FrontEnd<&TouchEventBehaviour::endLongPressEvent>;
    using CancelLongPress = FrontEnd<&TouchEventBehaviour::cancelLongPressEvent>;
    using BeginDrag = FrontEnd<&TouchEventBehaviour::beginDragEvent>;
    using Drag = FrontEnd<&TouchEventBehaviour::dragEvent>;
    using EndDrag = FrontEnd<&TouchEventBehaviour::endDragEvent>;
    using CancelDrag = FrontEnd<&TouchEventBehaviour::cancelDragEvent>;
    using BeginZoom = FrontEnd<&TouchEventBehaviour::beginZoomEvent>;
    using Zoom = FrontEnd<&TouchEventBehaviour::zoomEvent>;
    using EndZoom = FrontEnd<&TouchEventBehaviour::endZoomEvent>;
    using CancelZoom = FrontEnd<&TouchEventBehaviour::cancelZoomEvent>;

    using Update = FrontEnd<&UpdateEventBehaviour::updateEvent>;
    using LateUpdate = FrontEnd<&UpdateEventBehaviour::lateUpdateEvent>;
    using DestroyWindow =
        Common::ListenerFrontEnd<&UserDataBehaviour::destroyWindowEvent, &GetUserDataBehaviour>;
    using Drop = FrontEnd<&DropEventBehaviour::dropEvent>;
    using InputFieldValueChanged = FrontEnd<&ValueChangedBehaviour::inputValueChanged>;
    using InputFieldEditEnd = FrontEnd<&ValueChangedBehaviour::inputEditEnd>;
    using ScrollBarValueChanged = FrontEnd<&ValueChangedBehaviour::scrollValueChanged>;
    using ClickLink = FrontEnd<&LinkClickBehaviour::clickLinkEvent>;
    using VideoPlayEnd = FrontEnd<&VideoLoaderBehaviour::VideoPlayEndEvent>;
    using VideoPrepared = FrontEnd<&VideoLoaderBehaviour::VideoPreparedEvent>;

    using GlobalPointerWillDown = Common::GlobalListenerFrontEnd<&GlobalUIEvent::PointerWillDownEvent>;
    using GlobalPointerWillUp = Common::GlobalListenerFrontEnd<&GlobalUIEvent::PointerWillUpEvent>;
    using GlobalPointerDidClick = Common::GlobalListenerFrontEnd<&GlobalUIEvent::PointerDidClickEvent>;
};

} // namespace Quarlow::UI
