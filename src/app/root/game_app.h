#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Engine {
class Sprite;
}

namespace Quarlow {

/// The first scene's root component, which lives as long as the application. It starts the managers, gives
/// them their share of each frame, and shuts them down.
///
/// The start has three stages, each set off by the one before: `Init` when the platform is ready, inside the
/// wake-up, `StartGame` when the update has ended, and Lua when the bundle manifest has been read. Each is a
/// `RunStartStage`.
class GameApp : public Component {
public:
    /// What the engine reported last.
    static inline bool applicationPause = false;

    static Description<GameApp> Describe();

    /// Starts what the update screen needs, and opens it.
    void Init();
    /// Starts the managers that need the content.
    void StartGame();
    /// The update screen and its music stay until the scripts ask for this.
    void CloseUpdateDialog();

private:
    void OnWake() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void InitDontDestroyObject();
    void InitBeforeUpdate();
    void InitManager();
    void OpenUpdateDialog();
    void PlayUpdateBGM();
    void StopUpdateBGM();

    Ref<SceneObject> uiRoot_;
    Ref<SceneObject> eventSystem_;
    Ref<SceneObject> bgm_; ///< The audio manager's shared object.
    Ref<SceneObject> uiBackCamera_;
    Ref<SceneObject> audioRoot_;
    Ref<SceneObject> gameAudio_;   ///< Activated when the update screen closes.
    Ref<SceneObject> updateAudio_; ///< Active until then. It carries an `Engine::SoundRuntime`.
    Ref<SceneObject> uiRootPanel_;
    Ref<SceneObject> scenePanel_;
    Ref<SceneObject> uiModalBackPanel_;
    Ref<SceneObject> assetsPool_;
    AssetRef<Engine::Sprite> leftMargin_;
    AssetRef<Engine::Sprite> rightMargin_;

    Ref<SceneObject> updateUI_;
    bool init_ = false;        ///< `Init` has run to its end.
    bool initManager_ = false; ///< So has `InitManager`.
};

} // namespace Quarlow
