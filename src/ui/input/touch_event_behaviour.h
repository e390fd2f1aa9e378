#pragma once

#include "core/events/base_event_component.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/input/event_handlers.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

#include <memory>
#include <vector>

namespace Quarlow::UI {

namespace MirvEventSystem {
class Finger;
}

using MirvEventSystem::TouchEventData;

/// The touch receiver of a UI object: it holds the fingers that it has taken, and owns the events through
/// which their gestures reach listeners. `EventTriggerHelper` adds it along with the first listener.
class TouchEventBehaviour : public Common::BaseEventComponent,
                            public Engine::HoverHandler,
                            public Engine::CanvasGroupListener {
public:
    using FingerPtr = std::shared_ptr<MirvEventSystem::Finger>;

    static Description<TouchEventBehaviour> Describe();

    /// Whether nobody listens, but perhaps to zooms. An empty receiver is no finger's touch target.
    bool IsEmpty() const;
    bool HasClickListener() const { return !pointerClickEvent.IsEmpty(); }
    bool HasLongPressListener() const;
    bool HasDragListener() const;
    bool HasZoomListener() const;
    void ClearAllEvents() override;

    int FingerNum() const { return static_cast<int>(fingers_.size()); }
    bool HasRoom() const { return FingerNum() < canProcessFingerNum; }
    /// Two at most, in the order of their arrival.
    const std::vector<FingerPtr>& ZoomFingerList() const { return zoomFingerList_; }
    /// These return false, and do nothing, when there is no room. For zoom fingers that takes `zoomEnable`.
    bool AddFinger(const FingerPtr& finger);
    bool AddZoomFinger(const FingerPtr& finger);
    void RemoveFinger(const MirvEventSystem::Finger& finger);
    void RemoveZoomFinger(const MirvEventSystem::Finger& finger);
    /// Drops every finger; each ends with a cancel at its next sample. It calls no listener.
    void FingersCancel();

    /// Fires one of the events below for a finger. The global events surround a press, a release and a click,
    /// and the drops precede the end of a drag.
    void OnPointerDown(const TouchEventData& eventData);
    void OnPointerMove(const TouchEventData& eventData) { Fire(pointerMoveEvent, eventData); }
    void OnPointerUp(const TouchEventData& eventData);
    void OnPointerClick(const TouchEventData& eventData);
    void OnPointerCancel(const TouchEventData& eventData) { Fire(pointerCancelEvent, eventData); }
    void OnBeginLongPress(const TouchEventData& eventData) { Fire(beginLongPressEvent, eventData); }
    void OnLongPress(const TouchEventData& eventData) { Fire(longPressEvent, eventData); }
    void OnEndLongPress(const TouchEventData& eventData) { Fire(endLongPressEvent, eventData); }
    void OnCancelLongPress(const TouchEventData& eventData) { Fire(cancelLongPressEvent, eventData); }
    void OnBeginDrag(const TouchEventData& eventData) { Fire(beginDragEvent, eventData); }
    void OnDrag(const TouchEventData& eventData) { Fire(dragEvent, eventData); }
    void OnEndDrag(const TouchEventData& eventData);
    void OnCancelDrag(const TouchEventData& eventData) { Fire(cancelDragEvent, eventData); }
    void OnBeginZoom(const TouchEventData& eventData) { Fire(beginZoomEvent, eventData); }
    void OnZoom(const TouchEventData& eventData) { Fire(zoomEvent, eventData); }
    void OnEndZoom(const TouchEventData& eventData) { Fire(endZoomEvent, eventData); }
    void OnCancelZoom(const TouchEventData& eventData) { Fire(cancelZoomEvent, eventData); }

    /// How many fingers it holds at once, zoom fingers apart.
    int canProcessFingerNum = 1;
    bool zoomEnable = false;
    /// False once its object is about to be destroyed: a finger that reaches it then is cancelled.
    bool canProcessTouch = true;
    /// While false, any change of the canvas groups above drops the fingers. It still takes new ones.
    bool interactable = true;

    Event::PointerEvent pointerDownEvent, pointerMoveEvent, pointerUpEvent, pointerClickEvent,
        pointerCancelEvent;
    /// These two come from the engine's event system, with only the positions and the delta filled in.
    Event::PointerEvent pointerEnterEvent, pointerExitEvent;
    Event::LongPressEvent beginLongPressEvent, longPressEvent, endLongPressEvent, cancelLongPressEvent;
    Event::PointerEvent beginDragEvent, dragEvent, endDragEvent, cancelDragEvent;
    Event::PointerEvent beginZoomEvent, zoomEvent, endZoomEvent, cancelZoomEvent;

private:
    void OnWake() override { luaWindow_.Fetch(Owner()); }
    void OnDisable() override { FingersCancel(); }
    void OnCanvasGroupChanged() override;
    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;

    void Fire(const Event::PointerEvent& event, const TouchEventData& eventData) const;
    void Fire(const Event::LongPressEvent& event, const TouchEventData& eventData) const;
    void FireBetween(const Event::PointerEvent& before, const Event::PointerEvent& own,
                     const Event::PointerEvent& after, const TouchEventData& eventData) const;
    void DeliverDrops(const TouchEventData& eventData) const;

    std::vector<FingerPtr> fingers_;
    std::vector<FingerPtr> zoomFingerList_;
    CachedWindow luaWindow_;
};

} // namespace Quarlow::UI
