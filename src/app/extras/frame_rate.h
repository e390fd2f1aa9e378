#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <limits>

namespace Engine {
class Text;
}

namespace Quarlow {

/// A frame-rate meter in the text of its object, without which it removes itself. The first line shows the
/// lowest rate of the last measuring window and the present rate, the second that window's average and the
/// state of the main camera.
class FrameRate final : public Component {
public:
    static Description<FrameRate> Describe();

    /// Unscaled seconds in a measuring window.
    float timeInterval = 1;

private:
    struct Window {
        float timer = 0;
        float minFrameRate = std::numeric_limits<float>::max();
        float totalFrameRate = 0;
        int totalFrameCount = 0;
    };

    void OnWake() override;
    void OnLateFrame() override;

    void Measure(float frameTime);

    Ref<Engine::Text> text_;
    Window window_;
    float frameRate_ = 0;
    float lastMinFrameRate_ = 0;
    float avgFrameRate_ = 0;
};

} // namespace Quarlow
