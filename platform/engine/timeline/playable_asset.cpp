/*
 * Lets a saved clip act as its own behaviour. When a graph asks for one, the clip is instantiated
 * and the copy is wrapped in a holder that forwards the callbacks to it. The graph can then own
 * the holder through a `unique_ptr`, while the copy remains an engine asset.
 */
#include "engine/timeline/playable_asset.h"

#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"

namespace Engine {
namespace {

/// Lets a graph own a behaviour that is an asset, and so belongs to the engine.
class HeldBehaviour final : public PlayableBehaviour {
public:
    explicit HeldBehaviour(AssetRef<BasicPlayableBehaviour> held) : held_(std::move(held)) {}

    // A callback added to `PlayableBehaviour` needs a forwarder here too, or the copy would not
    // hear it.
    void OnGraphStart(Playable& playable) override { held_->OnGraphStart(playable); }
    void OnBehaviourPlay(Playable& playable, FrameData frame) override {
        held_->OnBehaviourPlay(playable, frame);
    }
    void PrepareFrame(Playable& playable, FrameData frame) override { held_->PrepareFrame(playable, frame); }
    void ProcessFrame(Playable& playable, FrameData frame) override { held_->ProcessFrame(playable, frame); }
    void OnBehaviourPause(Playable& playable, FrameData frame) override {
        held_->OnBehaviourPause(playable, frame);
    }
    void OnGraphStop(Playable& playable) override { held_->OnGraphStop(playable); }

private:
    AssetRef<BasicPlayableBehaviour> held_;
};

} // namespace

Description<PlayableAsset> PlayableAsset::Describe() {
    return Declare<PlayableAsset, Asset>("Engine.PlayableAsset");
}

Description<BasicPlayableBehaviour> BasicPlayableBehaviour::Describe() {
    return Declare<BasicPlayableBehaviour, PlayableAsset>("Engine.BasicPlayableBehaviour");
}

std::unique_ptr<PlayableBehaviour> BasicPlayableBehaviour::CreateBehaviour(PlayableGraph&, SceneObject&) {
    // Two directors on one timeline get separate copies, so a field that one changes during
    // playback stays unchanged for the other.
    return std::make_unique<HeldBehaviour>(Instantiate(*this));
}

} // namespace Engine
