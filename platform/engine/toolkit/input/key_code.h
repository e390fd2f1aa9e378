#pragma once

#include "base/enum_names.h"

namespace Engine {

/// A key that types a character has that character's code, in lower case.
enum class KeyCode {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    /// Also the device's back button.
    Escape = 27,
    Space = ' ',
    // clang-format off
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 256, DownArrow, RightArrow, LeftArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
};

constexpr auto EnumNames(KeyCode) {
    using enum KeyCode;
    return Base::Enumerators<None, Backspace, Tab, Return, Escape, Space, Digit0, Digit1, Digit2, Digit3,
                             Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G, H, I, J, K,
                             L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete, UpArrow, DownArrow,
                             RightArrow, LeftArrow, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12>();
}

} // namespace Engine
