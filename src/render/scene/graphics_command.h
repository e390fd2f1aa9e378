#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/quality_settings.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Render {

/// The graphics settings, for scripts and for the debug console.
class GraphicsCommand final : public Component {
public:
    static Description<GraphicsCommand> Describe();

    /// Runs a line such as "~~shadow res high"; docs/content/effects.md lists them. Unknown commands and
    /// words are ignored, a wrong number of words is an error in the engine log, and a bad number raises.
    static void HandleCommand(std::string_view commandStr);

    /// The height in pixels at which the main camera renders the scene.
    static void SetSceneResolution(int height);
    /// On means hard shadows.
    static void ShadowSwitch(bool isOn);
    static void SetShadowDistance(float distance);
    static void SetShadowResolution(Engine::ShadowResolution shadowResolution);
    static void SetShadowProjection(Engine::ShadowProjection shadowProjection);
    static void SetTargetFrameRate(int targetFrameRate);
};

} // namespace Quarlow::G7::Render
