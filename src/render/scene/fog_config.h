#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"
#include "render/post/fog_type.h"

namespace Quarlow {

/// Keeps the fog of all shaders in step with its settings. What it has set outlasts it.
class FogConfig final : public Component {
public:
    static Description<FogConfig> Describe();

    FogType fogType = FogType::Depth;

    /// For fog by height.
    float startHeight = 0;
    float endHeight = 10;
    float densityForHeightExp = 1e-8F;
    float densityForHeightExp2 = 0.01F;
    /// Heights are the world's, and not relative to the camera.
    bool useWorldPosHeightFog = false;

    /// Whether `fogColor` replaces the scene's.
    bool controlFogColor = false;
    Color fogColor = Color::Clear();

private:
    void OnFrame() override;

    void PublishHeightFog() const;
};

} // namespace Quarlow
