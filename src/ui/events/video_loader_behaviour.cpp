/*
 * Turns the notices of a video player into events that carry the window table. An end is reported
 * through a routine one frame later, while a prepared clip and an error are reported at once.
 * OnDestroy undoes what OnWake set up.
 */
#include "ui/events/video_loader_behaviour.h"

#include "core/log/log.h"
#include "engine/media/video_player.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

Description<VideoLoaderBehaviour> VideoLoaderBehaviour::Describe() {
    return Engine::Declare<VideoLoaderBehaviour, BaseEventComponent>("Quarlow.VideoLoaderBehaviour");
}

void VideoLoaderBehaviour::ClearAllEvents() {
    // Only the listeners go. The event objects stay, as scripts may share them.
    videoPlayEndEvent->Clear();
    videoPreparedEvent->Clear();
}

void VideoLoaderBehaviour::OnWake() {
    luaWindow_.Fetch(Owner());
    if (!IsAlive()) {
        return;
    }
    videoPlayer_ = Owner().GetComponent<Engine::VideoPlayer>();
    Engine::VideoPlayer& player = *videoPlayer_;
    notices_.emplace_back(player.ended.Connect([this] { StartRoutine(ReportEndNextFrame()); }));
    notices_.emplace_back(
        player.prepared.Connect([this] { videoPreparedEvent->FireEvent(luaWindow_.Table()); }));
    notices_.emplace_back(
        player.failed.Connect([this](const std::string& message) { ReportError(message); }));
}

void VideoLoaderBehaviour::OnDestroy() {
    // The handlers capture `this`, so they go first, before the player is touched again.
    notices_.clear();
    if (videoPlayer_) {
        videoPlayer_->SetTargetTexture({});
    }
    ClearAllEvents();
}

Routine VideoLoaderBehaviour::ReportEndNextFrame() {
    co_await NextFrame{};
    videoPlayEndEvent->FireEvent(luaWindow_.Table());
}

void VideoLoaderBehaviour::ReportError(const std::string& message) {
    // The end event carries the table alone, so a listener can't tell an error from a normal end.
    // The message goes to the log.
    videoPlayEndEvent->FireEvent(luaWindow_.Table());
    Log::LogError("VideoLoaderBehaviour", message);
}

} // namespace Quarlow
