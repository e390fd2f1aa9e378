#pragma once

#include "core/vocabulary.h"

namespace Quarlow::UI::MirvEventSystem {

/// The payload of every pointer and gesture event. Positions are screen pixels.
struct TouchEventData {
    /// Where the touch began.
    Vector2 pressPosition;
    Vector2 position;
    /// Since the finger's previous sample.
    Vector2 delta;
    /// Seconds since that sample. It and the speeds stay as they were when no time has passed.
    double deltaTime = 0;
    float pressure = 0;
    /// Pixels per second, as of the last move.
    double xSpeed = 0;
    double ySpeed = 0;
    /// In a zoom, the distance between its fingers over that at its beginning; otherwise 1.
    float scale = 0;
    /// In a zoom, how far the line between them has turned since then: degrees, counter-clockwise.
    float zoomAngle = 0;
    /// In a zoom, the point midway between them.
    Vector2 zoomCentralPos;
};

} // namespace Quarlow::UI::MirvEventSystem
