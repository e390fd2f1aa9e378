#pragma once

#include "engine/toolkit/input/event_handlers.h"
#include "ui/widgets/mirv_navigation.h"
#include "ui/widgets/stateful_widget.h"

#include <vector>

namespace Quarlow::UI::UIWrap {

/// A widget that can hold the event system's selection and pass it on with the arrow keys. A press does not
/// select it, and one that strays from it leaves it highlighted.
class MirvSelectable : public StatefulWidget, public Engine::SelectHandler, public Engine::MoveHandler {
public:
    static Description<MirvSelectable> Describe();

    /// Those that run, in the order of their enabling.
    static std::vector<Ref<MirvSelectable>> AllSelectables();

    const MirvNavigation& Navigation() const { return navigation_; }
    void SetNavigation(MirvNavigation navigation);

    /// Of the interactable ones with navigation that lie that way in the world, the nearest and most nearly
    /// straight ahead.
    Ref<MirvSelectable> FindSelectable(Vector3 direction) const;
    virtual Ref<MirvSelectable> FindSelectableOnLeft() const;
    virtual Ref<MirvSelectable> FindSelectableOnRight() const;
    virtual Ref<MirvSelectable> FindSelectableOnUp() const;
    virtual Ref<MirvSelectable> FindSelectableOnDown() const;

    /// Does nothing while the selection is changing.
    virtual void Select();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMove(Engine::MoveDirection direction) override;
    void OnSelect(const Engine::PointerEventData* pointer) override;
    void OnDeselect(const Engine::PointerEventData* pointer) override;

private:
    void OnPointerDown() { OnTouch(isPointerDown_, true); }
    void OnPointerUp() { OnTouch(isPointerDown_, false); }
    void OnPointerEnter() { OnTouch(isPointerInside_, true); }
    void OnPointerExit() { OnTouch(isPointerInside_, false); }
    void OnTouch(bool& flag, bool value);
    bool IsHighlighted(const Engine::PointerEventData* pointer) const;

    Ref<MirvSelectable> FindNeighbour(Ref<MirvSelectable> chosen, NavigationMode axis,
                                      Vector3 localDirection) const;
    Ref<MirvSelectable> FindNeighbour(Engine::MoveDirection direction) const;

    MirvNavigation navigation_;
};

} // namespace Quarlow::UI::UIWrap
