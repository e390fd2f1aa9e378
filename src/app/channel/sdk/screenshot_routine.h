#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Hosts the routine that captures the screen.
class RoutineStub final : public Component {
public:
    static Description<RoutineStub> Describe();
};

/// Writes the screen, as it is at the end of this frame, to the PNG file "Screenshot" in the data folder, for
/// the SDK to show behind its own screens.
void CaptureScreenshotForSdk();

} // namespace Quarlow
