/*
 * Drives a tab's images, label colour and outline from one of two looks. `SetSelected` applies the
 * look at once, while `OnLateFrame` compares `selected_` with the value it last saw and so catches
 * changes made to the field directly. Pictures loaded through `LoadTextImg` only alter a stored
 * look and reach the screen when `Refresh` next runs.
 */
#include "ui/widgets/group_button.h"

#include "assets/loader/sprite_buffer.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/text/outline.h"
#include "ui/widgets/widget_listener.h"

namespace Quarlow::UI::UIWrap {
namespace {

using Look = GroupButton::Look;

/// Content names a part of a look as "<part>_normal" and "<part>_selected".
template <class Value>
void DeclareLooks(Engine::Declaration<GroupButton>& declaration, const std::string& name, Value Look::*part) {
    const auto declare = [&](const char* suffix, Look GroupButton::*look) {
        // The accessors copy both member pointers, since the declaration is still used after this
        // call has returned. For "icon" the two fields are "icon_normal" and "icon_selected".
        declaration.Field(
            name + suffix, [=](const GroupButton& owner) { return owner.*look.*part; },
            [=](GroupButton& owner, Value value) { owner.*look.*part = std::move(value); });
    };
    declare("_normal", &GroupButton::normalLook);
    declare("_selected", &GroupButton::selectedLook);
}

void ShowSprite(Ref<Engine::UIImage> image, const AssetRef<Engine::Sprite>& sprite) {
    if (image) {
        // An empty sprite is assigned too, so a look that lacks one does not keep the other look's
        // picture.
        image->sprite = sprite;
    }
}

} // namespace

Description<GroupButton> GroupButton::Describe() {
    auto declaration = Engine::Declare<GroupButton, Component>("Quarlow.UI.UIWrap.GroupButton");
    declaration.Field("selected", &GroupButton::selected_)
        .Field("button", &GroupButton::button)
        .Field("icon", &GroupButton::icon)
        .Field("textImg", &GroupButton::textImg)
        .Field("text", &GroupButton::text)
        .Field("activeObject", &GroupButton::activeObject)
        .Field("audioId", &GroupButton::audioId);
    DeclareLooks(declaration, "button", &Look::button);
    DeclareLooks(declaration, "icon", &Look::icon);
    DeclareLooks(declaration, "textImg", &Look::textImg);
    DeclareLooks(declaration, "text", &Look::text);
    DeclareLooks(declaration, "textOutline", &Look::textOutline);
    return declaration;
}

void GroupButton::SetSelected(bool value) {
    const Engine::CallbackScope scope;
    if (activeObject) {
        activeObject->SetActive(value);
    }
    selected_ = value;
    Refresh();
}

void GroupButton::SetTextImgSelected(const std::string& assetBundlePath, const std::string& spriteName) {
    LoadTextImg(selectedLook, assetBundlePath, spriteName);
}

void GroupButton::SetTextImgNormal(const std::string& assetBundlePath, const std::string& spriteName) {
    LoadTextImg(normalLook, assetBundlePath, spriteName);
}

void GroupButton::Refresh() {
    const Look& look = selected_ ? selectedLook : normalLook;
    ShowSprite(button, look.button);
    ShowSprite(icon, look.icon);
    ShowSprite(textImg, look.textImg);
    if (text) {
        text->color = look.text;
        if (const auto outline = text->Owner().GetComponent<Engine::Outline>()) {
            outline->color = look.textOutline;
        }
    }
}

void GroupButton::OnStart() {
    Refresh();
    Listen<EventTriggerHelper::PointerDown>(*this, &GroupButton::PointerDownDelegate);
}

void GroupButton::OnLateFrame() {
    // `std::exchange` returns the value seen last time. When `selected_` goes from false to true
    // it returns false, which differs, and the look is redrawn; a frame later both are true. A
    // change through `SetSelected` is drawn once more here, with the same result.
    if (std::exchange(lastSelected_, selected_) != selected_) {
        Refresh();
    }
}

void GroupButton::LoadTextImg(Look& look, const std::string& assetBundlePath, const std::string& spriteName) {
    if (textImg) {
        // The callback writes into a look of this component by reference, so the component must be
        // alive when it runs.
        AssetsCache::SpriteBuffer::GetSpriteSync(
            assetBundlePath, spriteName,
            [&look](Ref<Engine::Sprite> sprite, const auto&...) { look.textImg = sprite; });
    }
}

} // namespace Quarlow::UI::UIWrap
