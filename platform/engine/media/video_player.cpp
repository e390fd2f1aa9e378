/*
 * Describes the player under its own type name, with VideoPlayback as its base.
 */
#include "engine/media/video_player.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<VideoPlayer> VideoPlayer::Describe() {
    return Declare<VideoPlayer, VideoPlayback>("Engine.VideoPlayer");
}

} // namespace Engine
