#pragma once

#include "engine/scene/time.h"

#include <chrono>

namespace Engine {

/// A position in a sound or a video. It is whole, so that frames add up to a length exactly.
using MediaTime = std::chrono::microseconds;

/// How far playback gets in this frame. The time scale has no hold on it.
inline MediaTime MediaFrameTime(float speed = 1) {
    return std::chrono::round<MediaTime>(
        std::chrono::duration<double>(static_cast<double>(Time::UnscaledDeltaTime()) * speed));
}

} // namespace Engine
