#pragma once

#include "engine/toolkit/input/event_handlers.h"
#include "engine/toolkit/input/key_code.h"
#include "engine/toolkit/input/raycaster.h"
#include "engine/toolkit/input/touch.h"

#include <map>
#include <unordered_set>

namespace Engine {

/// Turns touches and keys into calls of the handlers in event_handlers.h, and keeps the selection.
class EventSystem final : public Component {
public:
    static Description<EventSystem> Describe();

    /// Of those that are active and enabled, the one that has been so the longest; null when there is none.
    static Ref<EventSystem> Current();

    Ref<SceneObject> Selected() const { return selected_; }
    /// Tells the old object and then the new one; null selects nothing. From inside one of those calls it is
    /// refused, with an error in the engine log.
    void SetSelected(Ref<SceneObject> object, const PointerEventData* pointer = nullptr);
    /// Whether a change of the selection is under way.
    bool IsSelecting() const { return selecting_; }

private:
    friend class InputDevice;

    struct Pointer {
        PointerEventData data;
        /// The object in front under it, and then that one's ancestors.
        std::vector<Ref<SceneObject>> hovered;
        /// The same objects, to look up in one step however deep the chain is.
        std::unordered_set<Ref<SceneObject>> hoveredSet;
        Ref<SceneObject> dragged;
        Ref<SceneObject> clickable;
        bool lifted = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Lifted fingers leave, and resting ones notice what has moved under them.
    void BeginFrame();
    void Handle(const Touch& touch);
    void Handle(KeyCode pressed);

    void Press(Pointer& pointer, const RaycastResult& hit);
    void Release(Pointer& pointer, Ref<SceneObject> front);
    void Hover(Pointer& pointer, Ref<SceneObject> front);
    bool HoveredByAnother(const Pointer& pointer, Ref<SceneObject> object) const;
    RaycastResult FrontHit(Vector2 screenPoint);

    /// By finger. Only `BeginFrame` removes entries, so handlers cannot.
    std::map<int, Pointer> pointers_;
    std::vector<RaycastResult> hits_;
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    /// It was disabled, and may have missed the end of the touches in `pointers_`.
    bool interrupted_ = false;
};

} // namespace Engine
