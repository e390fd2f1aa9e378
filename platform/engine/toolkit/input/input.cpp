/*
 * Keeps the state of one pointer and of each key that has been reported, for code that polls. Each
 * Switch joins a lasting held state with two marks for changes in this frame; BeginFrame clears
 * the marks, and then Apply feeds in the new events.
 */
#include "engine/toolkit/input/input.h"

#include <map>
#include <optional>

namespace Engine {
namespace {

struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void BeginFrame() { pressed = released = false; }
    void Set(bool down) {
        // A repeated report of the same state leaves no mark. Down and then up within a frame sets
        // both marks and ends with `held` false.
        if (held != down) {
            held = down;
            (down ? pressed : released) = true;
        }
    }
};

Switch pointer;
int pointerFinger = 0;
Base::Vector2 pointerPosition;
std::map<KeyCode, Switch> keys;

Switch StateOf(KeyCode key) {
    // Looks up without inserting, so asking about a key that was never reported adds no entry.
    const auto found = keys.find(key);
    return found == keys.end() ? Switch{} : found->second;
}

} // namespace

Base::Vector2 Input::PointerPosition() {
    return pointerPosition;
}

bool Input::PointerHeld() {
    return pointer.held;
}

bool Input::PointerPressed() {
    return pointer.pressed;
}

bool Input::PointerReleased() {
    return pointer.released;
}

bool Input::KeyHeld(KeyCode key) {
    return StateOf(key).held;
}

bool Input::KeyPressed(KeyCode key) {
    return StateOf(key).pressed;
}

bool Input::KeyReleased(KeyCode key) {
    return StateOf(key).released;
}

void Input::BeginFrame() {
    pointer.BeginFrame();
    for (auto& [key, state] : keys) {
        state.BeginFrame();
    }
}

void Input::Apply(const Touch& touch) {
    // While finger 0 holds the pointer, finger 1 is ignored. It stays ignored after finger 0
    // lifts, because a free pointer is taken just by a touch that begins.
    if (pointer.held ? touch.finger == pointerFinger : touch.phase == TouchPhase::Began) {
        pointerFinger = touch.finger;
        pointerPosition = touch.position;
        pointer.Set(touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled);
    }
}

void Input::Apply(KeyCode key, bool down) {
    keys[key].Set(down);
}

} // namespace Engine
