#pragma once

#include "core/events/listener_registry.h"
#include "ui/input/touch_event_data.h"

#include <cstdint>
#include <string>

/// The kinds of event that the user interface reports. Each passes its payload, and then the window table of
/// the object that fired it.
namespace Quarlow::UI::Event {

using MirvEventSystem::TouchEventData;

inline constexpr std::string_view kLogTag = "UIEvent";

struct PointerEvent : Common::ListenerRegistry<PointerEvent, TouchEventData, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "PointerEvent {0}"};
};

struct LongPressEvent : Common::ListenerRegistry<LongPressEvent, TouchEventData, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "LongPressEvent {0}"};
};

/// A touch began where no receiver took it. The table is always null.
struct NoTargetWindowGlobalEvent
    : Common::ListenerRegistry<NoTargetWindowGlobalEvent, TouchEventData, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "NoTargetWindowGlobalEvent {0}"};
};

/// The table of the dragged object follows that of the target.
struct DropEvent : Common::ListenerRegistry<DropEvent, TouchEventData, LuaTable, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "DropEvent {0}"};
};

/// The frame's scaled time, in seconds.
struct UpdateEvent : Common::ListenerRegistry<UpdateEvent, float, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "UpdateEvent {0}"};
};

/// A toggle's new state.
struct ValueChanged : Common::ListenerRegistry<ValueChanged, bool, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "ValueChanged {0}"};
};

/// The field's whole text.
struct InputFieldValueChanged : Common::ListenerRegistry<InputFieldValueChanged, std::string, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "InputFieldValueChanged {0}"};
};

struct ScrollBarValueChanged : Common::ListenerRegistry<ScrollBarValueChanged, float, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "ScrollBarValueChanged {0}"};
};

/// The link's id.
struct ClickLinkEvent : Common::ListenerRegistry<ClickLinkEvent, std::string, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "ClickLink {0}"};
};

/// The effect's handle.
struct UIEffectEndEvent : Common::ListenerRegistry<UIEffectEndEvent, std::int64_t, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "UIEffectEndEvent {0}"};
};

struct VideoPlayEndEvent : Common::ListenerRegistry<VideoPlayEndEvent, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "VideoPlayEndEvent {0}"};
};

struct VideoPreparedEvent : Common::ListenerRegistry<VideoPreparedEvent, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "VideoPreparedEvent {0}"};
};

/// The object that holds the table is being destroyed.
struct WindowEvent : Common::ListenerRegistry<WindowEvent, LuaTable> {
    static constexpr Common::FailureLog kFailureLog{kLogTag, "WindowEvent {0}"};
};

} // namespace Quarlow::UI::Event
