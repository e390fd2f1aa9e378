#pragma once

#include "base/math/vector.h"
#include "engine/scene/scene_object.h"

// A component takes part in the event system by deriving from these as well. It is called while it is active
// and enabled, as an engine callback.

namespace Engine {

class Camera;

struct PointerEventData {
    int finger = 0;
    /// Screen pixels.
    Vector2 position;
    Vector2 pressPosition;
    /// Since the finger's last sample.
    Vector2 delta;
    /// The object that took the press; null when none did, and once the finger is lifted.
    Ref<SceneObject> pressed;
    /// The camera through which the press hit; null on an overlay.
    Ref<Camera> pressCamera;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// For the object in front under a finger, and for each of its ancestors: when the first finger arrives, and
/// when the last one has left. A lifted finger leaves in the frame after its release.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
    virtual void OnPointerExit(const PointerEventData& data) = 0;

protected:
    ~HoverHandler() = default;
};

/// For the nearest object with one, at or above the one that is hit. It follows the finger anywhere.
class DragHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerDrag(const PointerEventData& data) = 0;

protected:
    ~DragHandler() = default;
};

/// For the nearest object with one, when a finger is both put down and lifted on or below that object.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~ClickHandler() = default;
};

/// For the object that gains or loses the selection. `pointer` is null unless a finger caused that.
class SelectHandler {
public:
    virtual void OnSelect(const PointerEventData* pointer) = 0;
    virtual void OnDeselect(const PointerEventData* pointer) = 0;

protected:
    ~SelectHandler() = default;
};

/// An arrow key, for the selected object. It may select another.
class MoveHandler {
public:
    virtual void OnMove(MoveDirection direction) = 0;

protected:
    ~MoveHandler() = default;
};

/// The return key, for the selected object.
class SubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};

} // namespace Engine
