/*
 * Declares the movie player as a VideoPlayback with no fields of its own.
 */
#include "engine/media/movie_player.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<MoviePlayer> MoviePlayer::Describe() {
    return Declare<MoviePlayer, VideoPlayback>("Engine.MoviePlayer");
}

} // namespace Engine
