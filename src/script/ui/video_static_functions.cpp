/*
 * Binds script functions that control a scene object's video player. The playback calls go
 * straight to the player, while the two that take a movie path first open it through the path
 * helper. SetFile also sets up the texture that links the player to the object's raw image.
 */
#include "assets/video/video_paths.h"
#include "engine/media/video_player.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "script/common/target.h"
#include "script/ui/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::VideoPlayer;
using Player = Target<VideoPlayer>;

void ChangeMoviePath(Player player, const std::string& moviePath) {
    // The test comes first so that no file is opened without a player.
    if (player) {
        player->SetFile(Video::PathHelper::Open(moviePath));
    }
}

/// Also shows the video on the object's raw image, through a new texture of that size.
void SetFile(Player player, const std::string& moviePath, int width, int height) {
    if (!player) {
        return;
    }
    // Opened before anything is changed: if opening throws, the player and the image keep what
    // they had.
    Engine::MediaFile file = Video::PathHelper::Open(moviePath);
    player->SetTargetTexture(Engine::PooledTexture({.width = width, .height = height}));
    player->Owner().GetComponent<Engine::RawImage>()->texture = player->TargetTexture();
    // The file goes in last, once the player and the image share the new texture.
    player->SetFile(std::move(file));
}

} // namespace

void BindVideoFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.VideoStaticFunctions")
        .Static("PlayVideo", [](Player player) { player.Call(&VideoPlayer::Play); })
        .Static("StopVideo", [](Player player) { player.Call(&VideoPlayer::Stop); })
        .Static("PauseVideo", [](Player player) { player.Call(&VideoPlayer::Pause); })
        .Static("Prepare", [](Player player) { player.Call(&VideoPlayer::Prepare); })
        .Static("SetLoop", [](Player player, bool loop) { player.Call(&VideoPlayer::SetLoops, loop); })
        .Static("SetSpeed", [](Player player, float speed) { player.Call(&VideoPlayer::SetSpeed, speed); })
        .Static<&ChangeMoviePath>("ChangeMoviePath")
        .Static<&SetFile>("SetFile");
}

} // namespace Quarlow::Lua
