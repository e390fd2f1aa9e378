#pragma once

#include "core/vocabulary.h"
#include "engine/timeline/playable_asset.h"

namespace Quarlow::G7::BaseBattleScene {

/// A timeline clip that, as it starts, posts the scripts' notification `Common.n_BaseFirstSceneTimeLine` with
/// its text.
class BaseBattleSceneClip : public Engine::BasicPlayableBehaviour {
public:
    static Description<BaseBattleSceneClip> Describe();

    void OnBehaviourPlay(Engine::Playable& playable, Engine::FrameData frame) override;

    std::string userInfo;
};

} // namespace Quarlow::G7::BaseBattleScene
