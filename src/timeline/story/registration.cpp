/*
 * Registers the component and timeline types of the story scenes with the engine in one place. The
 * types are listed by hand as template arguments, so a new one needs both its header above and an
 * entry in the function below.
 */
#include "timeline/story/registration.h"

#include "timeline/story/first_scene_top_down.h"
#include "timeline/story/landscape_scene_behaviour.h"
#include "timeline/story/magicforest_scene_player_move.h"
#include "timeline/story/memory_scene_behaviour.h"
#include "timeline/story/opening/guide_fly.h"
#include "timeline/story/opening/last_stretch.h"
#include "timeline/story/opening/player_clips.h"
#include "timeline/story/opening/player_move.h"
#include "timeline/story/opening/post_processing_system.h"
#include "timeline/story/opening/prompts.h"
#include "timeline/story/opening/time_line_audio.h"
#include "timeline/story/opening/tuning_panels.h"
#include "timeline/story/opening/wake_up.h"
#include "timeline/story/temp_player_move.h"
#include "timeline/story/tunnel_scene_time_controller.h"

namespace Quarlow {

void RegisterStorySceneTypes() {
    using namespace G7::FirstScene;
    // These names need no qualifier because of the using directive, which is confined to this
    // function.
    Engine::RegisterType<FirstScenePlayerMove, FirstScenePlayerMoveAnimation, FirstSceneTimelineController,
                         FirstSceneGuideFly, FirstSceneWakeUp, FirstScenePressToSkip, FirstSceneTapToStart,
                         FirstScenePostProcessingSystem, FirstSceneForEdit, FirstScemeJumpSceneButtons>();
    // Grouped apart from the components: `TimeLineAudio`, for one, is declared on
    // `BasicPlayableBehaviour` and not on `Component`.
    Engine::RegisterType<FirstSceneGuideFinishPlayableBehaviour, FirstSceneLieFinishPlayableBehaviour,
                         FirstScenePlayerPauseMovePlayableBehaviour,
                         FirstScenePlayerStartMovePlayableBehaviour, TimeLineAudio>();
    // Types of other namespaces are written with their path. `FirstSceneTopDown` is among them,
    // since it belongs to `Quarlow` itself and not to `G7::FirstScene`.
    Engine::RegisterType<G7::MagicForestScene::MagicforestScenePlayerMove,
                         G7::MemoryScene::MemorySceneBehaviour, G7::TunnelScene::TunnelSceneTimeController,
                         G7::Scene::LandscapeScene::LandscapeSceneBehaviour, FirstSceneTopDown,
                         TempPlayerMove>();
}

} // namespace Quarlow
