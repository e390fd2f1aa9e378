/*
 * Opens the video named in the scene once, on waking, and hands it to the `VideoPlayer` on the
 * same object.
 */
#include "assets/video/video_auto_url_behaviour.h"

#include "assets/video/video_paths.h"
#include "core/log/log.h"
#include "engine/media/video_player.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

Description<VideoAutoUrlBehaviour> VideoAutoUrlBehaviour::Describe() {
    return Engine::Declare<VideoAutoUrlBehaviour, Component>("Quarlow.VideoAutoUrlBehaviour")
        .Field("videoName", &VideoAutoUrlBehaviour::videoName);
}

void VideoAutoUrlBehaviour::OnWake() {
    if (videoName.empty()) {
        return Log::LogError("VideoAutoUrlBehaviour", "videoName is Null Or Empty");
    }
    // The object must carry a `VideoPlayer`. A name that cannot be found still reaches it, as a
    // file with an empty path.
    Owner().GetComponent<Engine::VideoPlayer>()->SetFile(Video::PathHelper::Open(videoName));
}

} // namespace Quarlow
