#pragma once

#include "core/events/listener_front_end.h"
#include "ui/content/content_host.h"
#include "ui/content/ui_effect.h"
#include "ui/events/ui_events.h"

#include <memory>

namespace Quarlow {

class UserDataBehaviour;

/// Hosts effects, and in each frame releases those that have stopped.
class UIEffectLoaderBehaviour final : public ContentHost {
public:
    static Description<UIEffectLoaderBehaviour> Describe();

    ContentHandle AddEffectAsync(std::string assetBundle, std::string assetName);
    ContentHandle AddEffectSync(std::string assetBundle, std::string assetName);
    Ref<UIEffect> GetEffect(ContentHandle handle) const { return FindPiece<UIEffect>(handle); }

    /// Fires the end event first, whose listeners can still get the effect but not release it again.
    void Release(ContentHandle handle) override;
    /// Also forgets the effects, which then stay until the host is destroyed.
    void ClearAllEvents() override;

    UI::Event::UIEffectEndEvent& UIEffectEndEvent() const { return *uIEffectEndEvent; }

    /// Shared, since a script can hold it for longer than the component lives.
    const std::shared_ptr<UI::Event::UIEffectEndEvent> uIEffectEndEvent =
        std::make_shared<UI::Event::UIEffectEndEvent>();

private:
    void Adopt(SceneObject& child) override;
    void OnFrame() override;
    /// Only the first call asks for the table to be made, which may run a script.
    LuaTable LuaWindow();

    /// Those whose end event is being fired.
    std::vector<ContentHandle> ending_;
    Ref<UserDataBehaviour> userDataBehaviour_;
};

namespace UI {

/// The front end of the end event, like those of `EventTriggerHelper`.
using UIEffectEndListeners = Common::ListenerFrontEnd<&UIEffectLoaderBehaviour::UIEffectEndEvent>;

} // namespace UI
} // namespace Quarlow
