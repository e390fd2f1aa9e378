#pragma once

#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/text/text.h"
#include "ui/widgets/press_sound.h"

namespace Quarlow::UI::UIWrap {

/// One tab of a row, with a normal and a selected look. A press only sounds: its listeners do the selecting.
/// Every part is optional.
class GroupButton : public Component {
public:
    struct Look {
        AssetRef<Engine::Sprite> button;
        AssetRef<Engine::Sprite> icon;
        AssetRef<Engine::Sprite> textImg;
        Color text = Color::Black();
        Color textOutline = Color::Black();
    };

    static Description<GroupButton> Describe();

    bool IsSelected() const { return selected_; }
    void SetSelected(bool value);

    /// These replace the caption picture of a look, which shows at the next refresh. The sprite stays in the
    /// cache for good. Nothing is loaded without `textImg`.
    void SetTextImgSelected(const std::string& assetBundlePath, const std::string& spriteName);
    void SetTextImgNormal(const std::string& assetBundlePath, const std::string& spriteName);
    void Refresh();

    Ref<Engine::UIImage> button;
    Ref<Engine::UIImage> icon;
    /// The caption as a picture.
    Ref<Engine::UIImage> textImg;
    Ref<Engine::TextGraphic> text;
    /// Only `SetSelected` shows and hides it.
    Ref<SceneObject> activeObject;
    Look normalLook;
    Look selectedLook;
    int audioId = kDefaultPressAudioId;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void PointerDownDelegate() const { PlayPressSound(audioId); }
    void LoadTextImg(Look& look, const std::string& assetBundlePath, const std::string& spriteName);

    bool selected_ = false;
    /// What the last late frame saw; an animation can change `selected_` too.
    bool lastSelected_ = false;
};

} // namespace Quarlow::UI::UIWrap
