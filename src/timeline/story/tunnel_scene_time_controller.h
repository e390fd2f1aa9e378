#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/particle_system.h"
#include "render/scene/uv_animation.h"

#include <vector>

namespace Quarlow::G7::TunnelScene {

/// Holds the tunnel's moving scenery still, and lets it go on. Whatever was destroyed meanwhile is skipped.
class TunnelSceneTimeController final : public Component {
public:
    static Description<TunnelSceneTimeController> Describe();

    static Ref<TunnelSceneTimeController> GetTunnelSceneTimeController(const Transform& transform);

    /// Takes on the particle systems and scrolling textures of the object and its active descendants.
    void AddNeedPause(const Transform& parentTransform);
    void Pause();
    void Resume();

private:
    using UVAnimation = Render::ShaderCommon::UVAnimation;

    std::vector<Ref<Engine::ParticleSystem>> particleSystemList_;
    std::vector<Ref<UVAnimation>> uvAnimationList_;
};

} // namespace Quarlow::G7::TunnelScene
