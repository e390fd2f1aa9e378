#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace QuarlowEditor::Audio {

/// Stands in for `GameApp` in a scene where effects are tried out with their sounds. It has no log files, no
/// update and no network, and mounts no package. Every frame it stops the audio manager's own sounds, so that
/// only those of the effects are heard.
class CheckEffectAudio : public Engine::Component {
public:
    static Engine::Description<CheckEffectAudio> Describe();

private:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    void OnWake() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Init();
    void InitManager();

    ObjectRef uiRoot_;
    ObjectRef bgm_;
    ObjectRef audioRoot_;
    ObjectRef audioRuntime_; ///< Activated once the loader has started.
    ObjectRef uiRootPanel_;
    ObjectRef scenePanel_;
    ObjectRef uiModalBackPanel_;
    ObjectRef effectObj_; ///< Carries the effects.

    bool init_ = false;
    bool initManager_ = false;
};

} // namespace QuarlowEditor::Audio
