#pragma once

#include "base/math/color.h"
#include "core/events/base_event_component.h"
#include "engine/toolkit/input/event_handlers.h"
#include "ui/events/ui_events.h"
#include "ui/manager/cached_window.h"

#include <vector>

namespace Engine {
class RichText;
}

namespace Quarlow::UI {

/// Colours the link under the pointer in the rich text on its object, and reports clicks on links. Without
/// such a text it does nothing.
class LinkClickBehaviour : public Common::BaseEventComponent, public Engine::ClickHandler {
public:
    static Description<LinkClickBehaviour> Describe();

    bool IsLinkHighlighted() const { return currentLink_ != kNoLink; }
    /// Gives each visible character the colour for its position in the link, and returns the colours that all
    /// of them had. Raises `IndexOutOfRange` when there is no such link.
    std::vector<Color32> SetLinkToColor(int linkIndex, const std::function<Color32(int position)>& colorAt);
    void ClearAllEvents() override { clickLinkEvent.Clear(); }

    bool doesColorChangeOnHover = true;
    Color hoverColor = ToColor(Color32{60, 120, 255, 255});
    Event::ClickLinkEvent clickLinkEvent;

protected:
    void OnWake() override;

private:
    static constexpr int kNoLink = -1;

    void OnLateFrame() override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

    int HoveredLink() const;
    void Highlight(int linkIndex);
    void ForgetHighlight();

    CachedWindow luaWindow_;
    Ref<Engine::RichText> text_;
    /// Null on an overlay.
    Ref<Engine::Camera> camera_;
    int currentLink_ = kNoLink;
    /// The layout that `currentLink_` and `originalColors_` describe.
    std::uint32_t layoutVersion_ = 0;
    std::vector<Color32> originalColors_;
};

} // namespace Quarlow::UI
