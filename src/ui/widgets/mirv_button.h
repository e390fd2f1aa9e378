#pragma once

#include "engine/toolkit/text/text.h"
#include "ui/input/touch_event_data.h"
#include "ui/widgets/press_sound.h"
#include "ui/widgets/stateful_widget.h"

namespace Quarlow::UI::UIWrap {

/// A button's looks and sound; what it does is up to the click listeners of its object. While it is not
/// interactable, a canvas group of its own lets new touches through, from the next frame on.
class MirvButton : public StatefulWidget {
public:
    static Description<MirvButton> Describe();

    int AudioId() const { return audioId_; }
    void SetAudioId(int audioId);

    /// An optional label and image, which follow the state at once whatever the transition. Highlighted looks
    /// like normal.
    Ref<Engine::TextGraphic> textComponent;
    Color textNormalColor = Color::Black();
    Color textDisabledColor = Color::Black();
    Color textPressedColor = Color::White();
    Ref<Engine::UIImage> imgComponent;
    AssetRef<Engine::Sprite> imgNormal;
    AssetRef<Engine::Sprite> imgDisabled;
    AssetRef<Engine::Sprite> imgPressed;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnInteractableChanged() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void PointerDownDelegate(const MirvEventSystem::TouchEventData& data);
    void PointerUpDelegate() { OnTouch(isPointerDown_, false); }
    void PointerEnterDelegate() { OnTouch(isPointerInside_, true); }
    void PointerExitDelegate() { OnTouch(isPointerInside_, false); }
    void OnTouch(bool& flag, bool value);
    void ShowLabelAndImage(SelectionState state);

    int audioId_ = kDefaultPressAudioId;
};

} // namespace Quarlow::UI::UIWrap
