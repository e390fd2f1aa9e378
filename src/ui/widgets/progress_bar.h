#pragma once

#include "core/vocabulary.h"
#include "engine/toolkit/canvas/ui_image.h"

namespace Quarlow {

/// The loading screen's bar. Its own image is the track, and the object "__bar", anywhere in the scenes, the
/// filling. It raises when it starts without either.
class ProgressBar : public Component {
public:
    static Description<ProgressBar> Describe();

    /// The sprites of the track and of the filling.
    AssetRef<Engine::Sprite> progress;
    AssetRef<Engine::Sprite> bar;
    /// Brought within 0 to 1 late in every frame.
    float size = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Engine::RectTransform> barRect_;
    Vector2 fullBarSize_;
};

} // namespace Quarlow
