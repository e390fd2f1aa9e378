/*
 * Follows the pointer over the links of a rich text once per late frame, and fires an event when
 * one is clicked. OnLateFrame compares the link under the pointer with `currentLink_`, puts the
 * old colours back and then highlights the new link. `currentLink_`, `originalColors_` and
 * `layoutVersion_` describe one highlight together and hold only for the layout they were taken
 * from.
 */
#include "ui/events/link_click_behaviour.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/input/input.h"
#include "engine/toolkit/text/text.h"

namespace Quarlow::UI {

Description<LinkClickBehaviour> LinkClickBehaviour::Describe() {
    return Engine::Declare<LinkClickBehaviour, BaseEventComponent>("Quarlow.UI.LinkClickBehaviour")
        .Field("doesColorChangeOnHover", &LinkClickBehaviour::doesColorChangeOnHover)
        .Field("hoverColor", &LinkClickBehaviour::hoverColor);
}

std::vector<Color32> LinkClickBehaviour::SetLinkToColor(int linkIndex,
                                                        const std::function<Color32(int)>& colorAt) {
    const Engine::TextLink link = At(text_->Layout().links, linkIndex);
    std::vector<Color32> previous;
    for (int position = 0; position < link.characterCount; ++position) {
        const int character = link.firstCharacter + position;
        // Invisible characters are saved too, so that an index in `previous` equals the position
        // in the link. For a link of 3 characters from 5, with 6 invisible, characters 5 and 7 are
        // coloured but three colours return, and index 2 still belongs to 7.
        previous.push_back(text_->CharacterColor(character));
        if (text_->Layout().characters[character].visible) {
            text_->SetCharacterColor(character, colorAt(position));
        }
    }
    return previous;
}

void LinkClickBehaviour::OnWake() {
    text_ = Owner().GetComponent<Engine::RichText>();
    if (const auto canvas = Owner().GetComponentInParent<Engine::Canvas>()) {
        camera_ = canvas->EventCamera();
    }
    luaWindow_.Fetch(Owner());
}

void LinkClickBehaviour::OnLateFrame() {
    // A new layout has its own colours again, and other links.
    if (!text_ || text_->LayoutVersion() != layoutVersion_) {
        // The old colours are dropped, not written back, since they would land on the characters
        // of another layout. A link still under the pointer now differs from kNoLink and is
        // highlighted afresh in this same call.
        ForgetHighlight();
    }
    const int hovered = HoveredLink();
    if (hovered == currentLink_) {
        return;
    }
    // Empty when the highlight began with `doesColorChangeOnHover` off. Testing the saved colours,
    // not the flag, restores the link even if the flag was turned off meanwhile. This must come
    // before Highlight, which overwrites them.
    if (!originalColors_.empty()) {
        SetLinkToColor(currentLink_, [this](int position) { return originalColors_[position]; });
    }
    ForgetHighlight();
    if (hovered != kNoLink) {
        Highlight(hovered);
    }
}

void LinkClickBehaviour::OnPointerClick(const Engine::PointerEventData&) {
    // The link is looked up anew at the current pointer position, so a click doesn't depend on
    // OnLateFrame having run.
    const int link = text_ ? text_->LinkAt(Engine::Input::PointerPosition(), camera_.Get()) : kNoLink;
    if (link != kNoLink) {
        clickLinkEvent.FireEvent(text_->Layout().links[link].id, luaWindow_.Table());
    }
}

int LinkClickBehaviour::HoveredLink() const {
    const Vector2 pointer = Engine::Input::PointerPosition();
    const bool inside = text_ && text_->GetRectTransform().ContainsScreenPoint(pointer, camera_.Get());
    return inside ? text_->LinkAt(pointer, camera_.Get()) : kNoLink;
}

void LinkClickBehaviour::Highlight(int linkIndex) {
    currentLink_ = linkIndex;
    if (doesColorChangeOnHover) {
        originalColors_ = SetLinkToColor(linkIndex, [this](int) { return ToColor32(hoverColor); });
    }
    // With an outdated version the next late frame would forget the highlight, colour the link
    // again and save the hover colour as its original.
    layoutVersion_ = text_->LayoutVersion();
}

void LinkClickBehaviour::ForgetHighlight() {
    currentLink_ = kNoLink;
    originalColors_.clear();
}

} // namespace Quarlow::UI
