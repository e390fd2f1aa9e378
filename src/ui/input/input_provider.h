#pragma once

#include "ui/events/ui_events.h"

#include <cstdint>

namespace Quarlow::UI::MirvEventSystem {

/// The source of the UI's touches. It queues the samples of the touch library, and once a frame steps a
/// `Finger` with each.
/// Failures raise to the caller; what a listener raises is an error in the app log under "UIEvent".
class InputProvider {
public:
    /// Starts the touch library, and has it report here.
    static void Init();

    /// Queues one sample; any thread. The position is in fractions of the screen, the time stamp in
    /// milliseconds, and the phase an `Engine::TouchPhase`.
    static void NativeTouchCallback(std::int32_t fingerId, float xScale, float yScale, std::int64_t timestamp,
                                    std::int32_t phase, float pressure);

    /// Dispatches the queued samples, and then a stationary one for each finger that had none. The queue is
    /// locked meanwhile, so a listener must not wait for the touch thread. After an exception the samples
    /// that were not reached wait for the next call; none is dispatched twice.
    static void Update();

    static Event::NoTargetWindowGlobalEvent& NoTargetWindowGlobalEvent();
};

} // namespace Quarlow::UI::MirvEventSystem
