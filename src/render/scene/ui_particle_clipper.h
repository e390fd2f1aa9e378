#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/particle_system_renderer.h"

#include <unordered_set>

namespace Quarlow::Render::ShaderUtility {

/// Keeps the particles under a UI element inside its rectangle, through their shared materials.
class UIParticleClipper final : public Component {
public:
    static Description<UIParticleClipper> Describe();

    /// Whether the renderer's shared material has the clipping keyword.
    static bool WantsClipping(const Engine::Renderer& renderer);

    /// Has the object's clipper, which is added if need be, search for its materials afresh and clip them.
    static void RefreshUIParticleClipper(SceneObject& object);
    /// Takes on the materials of a newly loaded effect, and clips all.
    void RefreshEffect(const std::vector<Ref<Engine::ParticleSystemRenderer>>& particleSystemRenderers);

    /// Leaves the particles of the objects below it alone.
    bool isOnlyClipSelf = false;

private:
    void OnFrame() override;

    void Refresh();
    void AddMaterial(Ref<Engine::Material> material);
    /// Absent on an object that is no UI element.
    std::optional<Vector4> CurrentRect() const;
    void Push(std::optional<Vector4> rect);

    /// Each once.
    std::vector<Ref<Engine::Material>> materials_;
    std::unordered_set<Ref<Engine::Material>> added_;
    /// As last pushed.
    Vector4 clipRect_;
};

} // namespace Quarlow::Render::ShaderUtility
