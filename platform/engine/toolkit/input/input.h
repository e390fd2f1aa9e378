#pragma once

#include "engine/toolkit/input/key_code.h"
#include "engine/toolkit/input/touch.h"

namespace Engine {

/// The pointer and the keys, as of the start of this frame. Main thread only.
///
/// The pointer is the finger that came down while it was free. It stays where that finger was lifted.
class Input {
public:
    /// Screen pixels.
    static Base::Vector2 PointerPosition();
    static bool PointerHeld();
    /// In this frame. A quick tap makes both true.
    static bool PointerPressed();
    static bool PointerReleased();

    static bool KeyHeld(KeyCode key);
    static bool KeyPressed(KeyCode key);
    static bool KeyReleased(KeyCode key);

private:
    friend class InputDevice;

    static void BeginFrame();
    static void Apply(const Touch& touch);
    static void Apply(KeyCode key, bool down);
};

} // namespace Engine
