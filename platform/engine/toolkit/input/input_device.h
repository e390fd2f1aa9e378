#pragma once

#include "engine/toolkit/input/key_code.h"
#include "engine/toolkit/input/touch.h"

namespace Engine {

class SceneObject;

/// The device's side of input, for drivers and tests. What is given here arrives at the start of the next
/// frame, in order. A touch reaches `Input`, the event system and the touch library, whose callback has
/// returned before any component runs.
class InputDevice {
public:
    /// In screen pixels. Any thread may call these two.
    static void SendTouch(int finger, Base::Vector2 position, TouchPhase phase);
    static void SendKey(KeyCode key, bool down);

    /// Finger 0 comes down in the next frame and is lifted in the one after. A tap that is given meanwhile
    /// follows it.
    static void Tap(Base::Vector2 position);
    /// Taps the `ScreenPointOf` the object, and so whatever is in front there.
    static void Tap(const SceneObject& object);
    /// The centre of its rectangle, or its position, through the camera of its canvas or else the main one.
    /// Raises `InvalidOperation` when there is neither a canvas nor a main camera.
    static Base::Vector2 ScreenPointOf(const SceneObject& object);

    /// The frame's first step.
    static void Deliver();
};

} // namespace Engine
