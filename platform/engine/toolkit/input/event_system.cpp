/*
 * Follows each finger from its first sample to the frame after its release, and turns what it does
 * into calls on the components of scene objects. Each touch sample is cast against the scene,
 * updates the hovered chain, and then goes on to Press, a drag call or Release. BeginFrame has to
 * run before the samples of a frame, since it retires lifted fingers and clears old movement. Keys
 * go straight to the selected object. Calls pass through Send, which skips components that are not
 * active and enabled.
 */
#include "engine/toolkit/input/event_system.h"

#include "base/scope_exit.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order in which they were enabled, so the front one is current, and the next takes over
// when it is disabled.
std::vector<Ref<EventSystem>> running;

constexpr std::pair<KeyCode, MoveDirection> kArrows[] = {{KeyCode::LeftArrow, MoveDirection::Left},
                                                         {KeyCode::UpArrow, MoveDirection::Up},
                                                         {KeyCode::RightArrow, MoveDirection::Right},
                                                         {KeyCode::DownArrow, MoveDirection::Down}};

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The object, or its nearest ancestor, that has a running handler of that kind.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        // A disabled handler does not count, so the search goes on to the ancestors as if it were
        // not there.
        if (std::ranges::any_of(object->Components(),
                                [](Ref<Component> c) { return AsRunning<Handler>(*c); })) {
            return object;
        }
    }
    return nullptr;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (object) {
        object->Notify<Component>([&](Component& component) {
            // Tested for each component just before its call, so one that an earlier handler has
            // disabled is left out.
            if (Handler* handler = AsRunning<Handler>(component)) {
                (handler->*method)(arguments...);
            }
        });
    }
}

} // namespace

Description<EventSystem> EventSystem::Describe() {
    return Declare<EventSystem, Component>("Engine.EventSystem").OnePerObject();
}

Ref<EventSystem> EventSystem::Current() {
    return running.empty() ? nullptr : running.front();
}

void EventSystem::SetSelected(Ref<SceneObject> object, const PointerEventData* pointer) {
    // Comes before the test of `selecting_`, so a handler that asks for what is already selected
    // is not refused.
    if (object.Get() == selected_.Get()) {
        return;
    }
    if (selecting_) {
        EngineLog::Error("the selection cannot change while it is changing");
        return;
    }
    const CallbackScope scope;
    selecting_ = true;
    // Clears the flag on each way out. If it stayed set, later changes would be refused.
    const ScopeExit done([this] { selecting_ = false; });
    Send(selected_, &SelectHandler::OnDeselect, pointer);
    // Changed between the two calls: OnDeselect still finds the old object in Selected(), and
    // OnSelect finds the new one.
    selected_ = object;
    Send(selected_, &SelectHandler::OnSelect, pointer);
}

void EventSystem::OnEnable() {
    running.emplace_back(*this);
}

void EventSystem::OnDisable() {
    std::erase(running, Ref(this));
    interrupted_ = true;
}

void EventSystem::BeginFrame() {
    // Read and cleared in one step, so that an interruption lifts just the fingers known at that
    // time.
    const bool interrupted = std::exchange(interrupted_, false);
    for (auto& [finger, pointer] : pointers_) {
        pointer.lifted |= interrupted;
        pointer.data.delta = {};
        // A null front empties the chain of a lifted finger, which sends the exits that are still
        // due before its entry is erased below.
        Hover(pointer, pointer.lifted ? nullptr : FrontHit(pointer.data.position).object);
    }
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.lifted; });
}

void EventSystem::Handle(const Touch& touch) {
    const auto found = pointers_.find(touch.finger);
    // A lifted finger keeps its entry until the next BeginFrame. If it comes down again before
    // that, it counts as new but keeps its hovered chain, so objects still under it get no second
    // enter.
    const bool down = found != pointers_.end() && !found->second.lifted;
    if (down == (touch.phase == TouchPhase::Began)) {
        return; // A second beginning, or a sample of a finger that is not down.
    }

    Pointer& pointer = pointers_[touch.finger];
    if (down) {
        // The exchange stores the new position and yields the old one: from (10, 20) to (14, 20)
        // the delta is (4, 0).
        pointer.data.delta = touch.position - std::exchange(pointer.data.position, touch.position);
    } else {
        // Replaces the whole record, which also drops the delta, pressed object and camera of an
        // earlier press.
        pointer.data = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position};
        pointer.lifted = false;
    }
    const RaycastResult hit = FrontHit(touch.position);
    Hover(pointer, hit.object);

    // The last sample of a finger may have moved too. Its drag is sent here, ahead of the release.
    if (!down) {
        Press(pointer, hit);
    } else if (pointer.data.delta != Vector2::Zero()) {
        Send(pointer.dragged, &DragHandler::OnPointerDrag, pointer.data);
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // A canceled touch passes no object, so it cannot match a clickable one and ends without a
        // click.
        Release(pointer, touch.phase == TouchPhase::Ended ? hit.object : nullptr);
    }
}

void EventSystem::Handle(KeyCode pressed) {
    if (pressed == KeyCode::Return) {
        Send(selected_, &SubmitHandler::OnSubmit);
    }
    for (const auto& [key, direction] : kArrows) {
        if (pressed == key) {
            Send(selected_, &MoveHandler::OnMove, direction);
        }
    }
}

void EventSystem::Press(Pointer& pointer, const RaycastResult& hit) {
    pointer.dragged = NearestWith<DragHandler>(hit.object);
    pointer.clickable = NearestWith<ClickHandler>(hit.object);
    // The drag and the click may belong to different objects, such as a list and a button inside
    // it; the one that takes the drag is then reported.
    pointer.data.pressed = pointer.dragged ? pointer.dragged : pointer.clickable;
    pointer.data.pressCamera = hit.camera;
    // A press outside the selected object clears the selection. This precedes OnPointerDown, so an
    // object that selects itself there stays selected.
    if (NearestWith<SelectHandler>(hit.object).Get() != selected_.Get()) {
        SetSelected(nullptr, &pointer.data);
    }
    Send(pointer.dragged, &DragHandler::OnPointerDown, pointer.data);
}

void EventSystem::Release(Pointer& pointer, Ref<SceneObject> front) {
    pointer.lifted = true;
    // Compares the handlers' objects and not the hits, so a finger may go down on a button's label
    // and come up on its icon. If both are null, Send does nothing.
    if (NearestWith<ClickHandler>(front) == pointer.clickable) {
        Send(pointer.clickable, &ClickHandler::OnPointerClick, pointer.data);
    }
    pointer.data.pressed = nullptr;
}

void EventSystem::Hover(Pointer& pointer, Ref<SceneObject> front) {
    std::vector<Ref<SceneObject>> now;
    for (; front; front = front->Parent()) {
        now.push_back(front);
    }
    if (now == pointer.hovered) {
        return; // A resting finger over an unchanged tree enters and leaves nothing.
    }
    // The new chain is stored before a handler runs. When a finger goes from A to B inside a panel
    // P, the chain A, P becomes B, P: A is left, B is entered, and P, being in both, hears
    // nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, std::move(now));
    const std::unordered_set<Ref<SceneObject>> wasHovered =
        std::exchange(pointer.hoveredSet, {pointer.hovered.begin(), pointer.hovered.end()});
    for (const Ref<SceneObject> object : before) {
        // An object that another finger still covers is not left yet, and below, one that is
        // already covered is not entered again.
        if (!pointer.hoveredSet.contains(object) && !HoveredByAnother(pointer, object)) {
            Send(object, &HoverHandler::OnPointerExit, pointer.data);
        }
    }
    for (const Ref<SceneObject> object : pointer.hovered) {
        if (!wasHovered.contains(object) && !HoveredByAnother(pointer, object)) {
            Send(object, &HoverHandler::OnPointerEnter, pointer.data);
        }
    }
}

bool EventSystem::HoveredByAnother(const Pointer& pointer, Ref<SceneObject> object) const {
    return std::ranges::any_of(pointers_, [&](const auto& entry) {
        return &entry.second != &pointer && entry.second.hoveredSet.contains(object);
    });
}

RaycastResult EventSystem::FrontHit(Vector2 screenPoint) {
    Raycaster::RaycastAll(screenPoint, hits_);
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

} // namespace Engine
