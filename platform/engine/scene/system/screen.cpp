/*
 * Holds the state of the screen in one object: the display's width and safe width, and the
 * resolution that the application draws at. SetResolution leaves the display's widths alone, while
 * SetDisplay sets them and the resolution together.
 */
#include "engine/scene/system/screen.h"

#include "base/errors.h"
#include "base/format.h"

#include <atomic>

namespace Engine {
namespace {

constexpr int kRefreshRate = 60; ///< Hertz.

struct State {
    int displayWidth = Screen::kDefaultWidth;
    int displaySafeWidth = Screen::kDefaultWidth;
    // Both sides share one atomic, so that another thread never reads a new width with an old
    // height.
    std::atomic<Base::Vector2Int> size{{Screen::kDefaultWidth, Screen::kDefaultHeight}};
    bool fullScreen = true;
    int sleepTimeout = Screen::kSystemSleepTimeout;
    float keyboardHeight = 0;
} state;

} // namespace

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

Base::Vector2Int Screen::Size() {
    return state.size;
}

// Scales the display's safe width to the current resolution and centres it. With 2200 of 2400
// pixels safe, a resolution 1200 wide gives a safe width of 1100 that starts at 50.
Base::Rect Screen::SafeArea() {
    // In double, so that a whole number of pixels comes out whole.
    const auto safeWidth =
        static_cast<float>(static_cast<double>(state.displaySafeWidth) * Width() / state.displayWidth);
    return {(static_cast<float>(Width()) - safeWidth) / 2, 0, safeWidth, static_cast<float>(Height())};
}

bool Screen::FullScreen() {
    return state.fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        throw Base::ArgumentError(Base::Format("Invalid screen size {0} x {1}", width, height));
    }
    state.size = Base::Vector2Int{width, height};
    state.fullScreen = fullScreen;
}

std::string Screen::ResolutionText() {
    return Base::Format("{0} x {1} @ {2}Hz", Width(), Height(), kRefreshRate);
}

int Screen::SleepTimeout() {
    return state.sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    state.sleepTimeout = seconds;
}

float Screen::KeyboardHeight() {
    return state.keyboardHeight;
}

void Screen::SetDisplay(int width, int height, int safeWidth) {
    if (safeWidth < 1 || safeWidth > width) {
        throw Base::ArgumentError(
            Base::Format("Invalid safe width {0} for a width of {1}", safeWidth, width));
    }
    // Goes first because it raises for a bad size, before the display's widths are touched. With
    // the check above, displayWidth stays at least 1, so SafeArea can divide by it.
    SetResolution(width, height, state.fullScreen);
    state.displayWidth = width;
    state.displaySafeWidth = safeWidth;
}

void Screen::SetKeyboardHeight(float height) {
    state.keyboardHeight = height;
}

} // namespace Engine
