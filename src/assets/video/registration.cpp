/*
 * Registers the two video components with the engine and gives its movie player the same file
 * lookup that `VideoAutoUrlBehaviour` uses.
 */
#include "assets/video/registration.h"

#include "assets/video/video_auto_url_behaviour.h"
#include "assets/video/video_behaviour.h"
#include "assets/video/video_paths.h"
#include "engine/media/movie_player.h"

namespace Quarlow {

void RegisterVideoTypes() {
    Engine::RegisterType<VideoBehaviour, VideoAutoUrlBehaviour>();
    Engine::MoviePlayer::SetPathResolver(&Video::PathHelper::Open);
}

} // namespace Quarlow
