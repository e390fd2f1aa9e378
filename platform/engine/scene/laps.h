#pragma once

namespace Engine {

/// The laps that one frame runs of anything that loops: an animation clip's events, a timeline, a video's cue
/// points. A frame that holds more, at a high speed or over a long time, passes over the whole laps before
/// its last ones, which would only repeat the same calls.
inline constexpr int kMostLapsAFrame = 16;

} // namespace Engine
