#pragma once

#include "base/math/rect.h"

#include <string>

namespace Engine {

/// The screen that the application draws to, in pixels from its lower left. Main thread only.
///
/// The display is the device's own; the application may draw at another resolution, which is stretched over
/// it. Sizes and the safe area are in pixels of that resolution.
class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr int kMaxSize = 16384;
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    static int Width();
    static int Height();
    /// Both at once. Any thread may ask this.
    static Base::Vector2Int Size();
    /// The part of the screen that no notch covers.
    static Base::Rect SafeArea();
    static bool FullScreen();
    /// Takes effect at once. Raises `ArgumentError` for a size outside 1 to `kMaxSize`.
    static void SetResolution(int width, int height, bool fullScreen);
    /// For example "1920 x 1080 @ 60Hz".
    static std::string ResolutionText();

    /// Seconds, or one of the two constants.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// What the on-screen keyboard covers; 0 while it is hidden.
    static float KeyboardHeight();

    /// The device's side: a display whose safe area is `safeWidth` wide and centred. The resolution becomes
    /// the display's. Raises `ArgumentError` for a bad size, or a safe width outside 1 to `width`.
    static void SetDisplay(int width, int height, int safeWidth);
    static void SetKeyboardHeight(float height);
};

} // namespace Engine
