/*
 * Adds navigation by direction to `StatefulWidget`. Enabled instances sit in the `running` roster,
 * which `FindSelectable` scans for the best candidate. A move goes from `OnMove` through
 * `FindNeighbour`, which takes an explicit neighbour or searches, to the event system, which
 * selects the result. Selection and touch handlers store their flag first and then have the
 * visible state evaluated from it.
 */
#include "ui/widgets/mirv_selectable.h"

#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/toolkit/input/event_system.h"
#include "ui/widgets/set_property_utility.h"
#include "ui/widgets/widget_listener.h"

namespace Quarlow::UI::UIWrap {
namespace {

/// The enabled selectables, in the order in which they were enabled.
Engine::Roster<MirvSelectable> running;

/// A point at the origin for a plain transform.
Rect RectOf(const Component& component) {
    const auto transform = Engine::RectTransform::Of(component.Owner());
    return transform ? transform->Rect() : Rect{};
}

/// Where a ray from the centre leaves the rectangle.
Vector3 GetPointOnRectEdge(const Rect& rect, Vector2 direction) {
    // Dividing by the larger component stretches the direction to the edge of a square from -1 to
    // 1. In a 200 by 100 rectangle, (0.6, 0.8) becomes (0.75, 1) and lands (75, 50) from the
    // centre, on the top edge. A zero direction skips the division and gives the centre.
    if (direction != Vector2::Zero()) {
        direction = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    }
    return ToVector3(rect.Center() + Scale(rect.Size(), direction * 0.5F));
}

} // namespace

Description<MirvSelectable> MirvSelectable::Describe() {
    return Engine::Declare<MirvSelectable, StatefulWidget>("Quarlow.UI.UIWrap.MirvSelectable")
        .Field("m_Navigation", &MirvSelectable::navigation_)
        .Alias("MirvNavigation");
}

std::vector<Ref<MirvSelectable>> MirvSelectable::AllSelectables() {
    std::vector<Ref<MirvSelectable>> all;
    running.ForEach([&all](MirvSelectable& selectable) { all.emplace_back(selectable); });
    return all;
}

void MirvSelectable::SetNavigation(MirvNavigation navigation) {
    if (SetPropertyUtility::SetStruct(navigation_, navigation)) {
        OnSetProperty();
    }
}

Ref<MirvSelectable> MirvSelectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    // The edge point is found in local space, where the rectangle lies, then taken to world space,
    // where candidates are compared.
    const Vector3 local = GetTransform().InverseTransformDirection(direction);
    const Vector3 from = GetTransform().TransformPoint(GetPointOnRectEdge(RectOf(*this), {local.x, local.y}));

    Ref<MirvSelectable> best;
    float bestScore = -kInfinity;
    running.ForEach([&](MirvSelectable& other) {
        if (&other == this || !other.IsInteractable() || other.navigation_.mode == NavigationMode::None) {
            return;
        }
        const Vector3 way = other.GetTransform().TransformPoint(ToVector3(RectOf(other).Center())) - from;
        const float ahead = Dot(direction, way);
        // Drops what lies behind or level with the edge point, which also keeps a zero distance
        // out of the division below.
        if (ahead <= 0) {
            return;
        }
        // Favours the near and the straight ahead: a centre 100 units straight ahead scores 100 /
        // 10000 = 0.01, one at (80, 60), just as far, 0.008, and one 200 ahead 0.005. On a tie the
        // one enabled earlier stays.
        if (const float score = ahead / way.SqrMagnitude(); score > bestScore) {
            best = other;
            bestScore = score;
        }
    });
    return best;
}

Ref<MirvSelectable> MirvSelectable::FindSelectableOnLeft() const {
    return FindNeighbour(navigation_.selectOnLeft, NavigationMode::Horizontal, Vector3::Left());
}

Ref<MirvSelectable> MirvSelectable::FindSelectableOnRight() const {
    return FindNeighbour(navigation_.selectOnRight, NavigationMode::Horizontal, Vector3::Right());
}

Ref<MirvSelectable> MirvSelectable::FindSelectableOnUp() const {
    return FindNeighbour(navigation_.selectOnUp, NavigationMode::Vertical, Vector3::Up());
}

Ref<MirvSelectable> MirvSelectable::FindSelectableOnDown() const {
    return FindNeighbour(navigation_.selectOnDown, NavigationMode::Vertical, Vector3::Down());
}

void MirvSelectable::Select() {
    const auto eventSystem = Engine::EventSystem::Current();
    // Skipped while a selection is already being changed, so a handler of that change cannot start
    // another from here.
    if (eventSystem && !eventSystem->IsSelecting()) {
        eventSystem->SetSelected(OwnerRef());
    }
}

void MirvSelectable::OnWake() {
    StatefulWidget::OnWake();
    Listen<EventTriggerHelper::PointerDown>(*this, &MirvSelectable::OnPointerDown);
    Listen<EventTriggerHelper::PointerUp>(*this, &MirvSelectable::OnPointerUp);
    Listen<EventTriggerHelper::PointerEnter>(*this, &MirvSelectable::OnPointerEnter);
    Listen<EventTriggerHelper::PointerExit>(*this, &MirvSelectable::OnPointerExit);
}

void MirvSelectable::OnEnable() {
    running.Add(this);
    StatefulWidget::OnEnable();
}

void MirvSelectable::OnDisable() {
    running.Remove(this);
    StatefulWidget::OnDisable();
}

void MirvSelectable::OnMove(Engine::MoveDirection direction) {
    const Ref<MirvSelectable> next = FindNeighbour(direction);
    const auto eventSystem = Engine::EventSystem::Current();
    // `FindNeighbour` returns an explicit neighbour unchecked, so it may be disabled; the
    // selection then stays where it is.
    if (next && next->IsActiveAndEnabled() && eventSystem) {
        eventSystem->SetSelected(next->OwnerRef());
    }
}

void MirvSelectable::OnSelect(const Engine::PointerEventData* pointer) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState(IsHighlighted(pointer));
}

void MirvSelectable::OnDeselect(const Engine::PointerEventData* pointer) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState(IsHighlighted(pointer));
}

void MirvSelectable::OnTouch(bool& flag, bool value) {
    flag = value;
    // Without a selection, exactly one flag must be set: hovering unpressed, or pressed and
    // dragged outside.
    EvaluateAndTransitionToSelectionState(hasSelection_ || isPointerInside_ != isPointerDown_);
}

/// A pointer that has pressed something else highlights nothing.
bool MirvSelectable::IsHighlighted(const Engine::PointerEventData* pointer) const {
    // Without a pointer, as after `Select`, hovering alone decides for an unselected object.
    if (hasSelection_ || !pointer) {
        return hasSelection_ || isPointerInside_;
    }
    if (pointer->pressed == OwnerRef()) {
        return isPointerInside_ != isPointerDown_;
    }
    return !pointer->pressed && isPointerInside_ && !isPointerDown_;
}

Ref<MirvSelectable> MirvSelectable::FindNeighbour(Ref<MirvSelectable> chosen, NavigationMode axis,
                                                  Vector3 localDirection) const {
    if (navigation_.mode == NavigationMode::Explicit) {
        return chosen;
    }
    // The modes are bits: `Automatic` (3) passes for both axes, as 3 & 1 = 1 and 3 & 2 = 2, while
    // `Horizontal` asked for the vertical axis gives 1 & 2 = 0 and leads nowhere.
    const bool navigates = (static_cast<int>(navigation_.mode) & static_cast<int>(axis)) != 0;
    // The direction follows the object's own axes, so a rotated selectable searches along its own
    // left or up.
    return navigates ? FindSelectable(GetTransform().TransformDirection(localDirection)) : nullptr;
}

Ref<MirvSelectable> MirvSelectable::FindNeighbour(Engine::MoveDirection direction) const {
    switch (direction) {
    case Engine::MoveDirection::Left:
        return FindSelectableOnLeft();
    case Engine::MoveDirection::Up:
        return FindSelectableOnUp();
    case Engine::MoveDirection::Right:
        return FindSelectableOnRight();
    case Engine::MoveDirection::Down:
        return FindSelectableOnDown();
    case Engine::MoveDirection::None:
        break;
    }
    return nullptr;
}

} // namespace Quarlow::UI::UIWrap
