#pragma once

#include "base/ordered_map.h"
#include "base/signal.h"
#include "render/post/post_processing_base.h"

namespace Quarlow {

/// Each names the class of its effect.
enum class PostProcessingType {
    DepthOfField = 1,
    BlurByStencil,
    GaussianBlur,
    GlobalFog,
    Bloom,
    Vignette,
    ChromaticAberration,
    TimeSkill,
    ColorAdjustment,
    ColorGrading
};

constexpr auto EnumNames(PostProcessingType) {
    using enum PostProcessingType;
    return Enumerators<DepthOfField, BlurByStencil, GaussianBlur, GlobalFog, Bloom, Vignette,
                       ChromaticAberration, TimeSkill, ColorAdjustment, ColorGrading>();
}

/// `Removed` is never stored: it is the answer for a type that is not registered.
enum class PostProcessingState { Enable = 1, Disable, Removed };

constexpr auto EnumNames(PostProcessingState) {
    using enum PostProcessingState;
    return Enumerators<Enable, Disable, Removed>();
}

struct PostProcessingInfo {
    static Description<PostProcessingInfo> Describe();

    Ref<PostProcessingBase> postProcessing;
    PostProcessingState state = PostProcessingState::Enable;
};

/// The full-screen effects of a camera. They run in the order of their registration, in which a new one takes
/// the place freed last. The component's own switch only tells whether any ran; it stops nothing.
class PostProcessingConfig final : public Component {
public:
    static Description<PostProcessingConfig> Describe();

    /// Null for a value that names no effect.
    static const Engine::TypeInfo* GetPostProcessingClassType(PostProcessingType type);

    /// Registers the object's component of that type, or a new one, as enabled. A registered effect is
    /// returned as it is. Null for a value that names no effect.
    Ref<PostProcessingBase> AddPostProcessing(PostProcessingType type);
    /// These three tell whether they changed anything. Removal destroys the effect's component.
    bool RemovePostProcessing(PostProcessingType type);
    bool EnablePostProcessing(PostProcessingType type);
    bool DisablePostProcessing(PostProcessingType type);

    Ref<PostProcessingBase> GetPostProcessing(PostProcessingType type) const;
    PostProcessingState GetPostProcessingState(PostProcessingType type) const;
    std::optional<PostProcessingInfo> GetPostProcessingInfo(PostProcessingType type) const;

    /// Runs the enabled effects from `source` into `destination`. The camera rendered with the depth and
    /// stencil buffer of `bufferRT`.
    ///
    /// Takes over `source`, which must come from the pool; the caller gives back the result in its place. If
    /// this raises, `source` is still the caller's.
    [[nodiscard]] Ref<Engine::RenderTexture> Shade(Ref<Engine::RenderTexture> source,
                                                   Ref<Engine::RenderTexture> destination,
                                                   Ref<Engine::RenderTexture> bufferRT);

    /// What the enabled effects need between them.
    Engine::DepthTextureMode DepthTextureMode() const { return depthTextureMode_; }
    /// As given to the latest `Shade`.
    Ref<Engine::RenderTexture> BufferRT() const { return bufferRT_; }

    /// After every change, on waking and on destruction.
    Signal<PostProcessingConfig&> postProcessingChangedEvent;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    Ref<PostProcessingBase> FindReusable(const Engine::TypeInfo& effectClass) const;
    bool SetState(PostProcessingType type, PostProcessingState state);
    void AnnounceChange();

    OrderedMap<PostProcessingType, PostProcessingInfo> effects_;
    /// The saved form of `effects_`.
    std::vector<PostProcessingType> savedTypes_;
    std::vector<PostProcessingInfo> savedInfos_;
    Engine::DepthTextureMode depthTextureMode_ = Engine::DepthTextureMode::None;
    Ref<Engine::RenderTexture> bufferRT_;
};

} // namespace Quarlow
