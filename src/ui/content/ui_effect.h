#pragma once

#include "ui/content/hosted_content.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class SoundSource;
} // namespace Engine

namespace Quarlow::AssetsCache {
class AssetBuffer;
}

namespace Quarlow {

/// Particles and sounds, copied from a template of the object cache. A synchronous load of a missing template
/// raises, as the cache does.
class UIEffect final : public HostedContent {
public:
    static Description<UIEffect> Describe();

    /// Whether no load is under way, all particles have stopped and all sounds have played to their end. A
    /// sound that never starts thus keeps it going.
    bool IsStopped() const;

private:
    bool LoadsOnlyWhenActive() const override { return true; }
    void Fetch(const ContentRequest& request) override;
    void OnDestroy() override;

    void Show(Ref<SceneObject> source);
    void HandToClipper() const;

    std::vector<Ref<Engine::ParticleSystem>> particleSystems_;
    std::vector<Ref<Engine::SoundSource>> soundSources_;
    /// The cache that counts it as a user of `bufferKey_`; null until it loads.
    Ref<AssetsCache::AssetBuffer> buffer_;
    std::string bufferKey_;
    /// Its caller id there.
    int id_ = 0;
    bool isAsyncLoading_ = false;
};

} // namespace Quarlow
