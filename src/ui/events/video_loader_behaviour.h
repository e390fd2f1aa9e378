#pragma once

#include "core/events/base_event_component.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

#include <memory>
#include <vector>

namespace Engine {
class VideoPlayer;
}

namespace Quarlow {

/// Reports what the video player of its object does. The player must be there when this wakes.
class VideoLoaderBehaviour final : public Common::BaseEventComponent {
public:
    static Description<VideoLoaderBehaviour> Describe();

    void ClearAllEvents() override;

    /// Fires one frame after each end of the clip, and at once for an error.
    UI::Event::VideoPlayEndEvent& VideoPlayEndEvent() const { return *videoPlayEndEvent; }
    UI::Event::VideoPreparedEvent& VideoPreparedEvent() const { return *videoPreparedEvent; }

    /// Shared, since a script can hold one for longer than the component lives.
    const std::shared_ptr<UI::Event::VideoPlayEndEvent> videoPlayEndEvent =
        std::make_shared<UI::Event::VideoPlayEndEvent>();
    const std::shared_ptr<UI::Event::VideoPreparedEvent> videoPreparedEvent =
        std::make_shared<UI::Event::VideoPreparedEvent>();

private:
    void OnWake() override;
    void OnDestroy() override;

    Routine ReportEndNextFrame();
    void ReportError(const std::string& message);

    UI::CachedWindow luaWindow_;
    Ref<Engine::VideoPlayer> videoPlayer_;
    std::vector<ScopedConnection> notices_;
};

} // namespace Quarlow
