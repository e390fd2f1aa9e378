/*
 * Works out what the canvas groups on and above an object come to, and tells the listeners of a
 * subtree when one of its groups changes. No combined value is cached: `Combine` walks up the
 * parents at each query, so a setter has only to store its value and notify. Enabling and
 * disabling go through the same `NotifySubtree`.
 */
#include "engine/toolkit/canvas/canvas_group.h"

#include "base/math/scalar.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<CanvasGroup> CanvasGroup::Describe() {
    return Declare<CanvasGroup, Component>("Engine.CanvasGroup")
        .Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoresParentGroups)
        .OnePerObject();
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    // Compared after clamping, so setting 3 on a group that stands at 1 stores 1 again and
    // notifies nobody.
    if (std::exchange(alpha_, alpha) != alpha) {
        NotifySubtree();
    }
}

void CanvasGroup::NotifyListenersOf(SceneObject& object) {
    object.Notify<CanvasGroupListener>(
        [](CanvasGroupListener& listener) { listener.OnCanvasGroupChanged(); });
}

CanvasGroup::Effect CanvasGroup::Combine(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* level = &object; level; level = level->Parent().Get()) {
        const CanvasGroup* group = level->GetComponent<CanvasGroup>().Get();
        if (group && group->InForce()) {
            effect.alpha *= group->alpha_;
            effect.interactable &= group->interactable_;
            effect.blocksRaycasts &= group->blocksRaycasts_;
            // The group's own values still count, and only those above it are left out: with an
            // alpha of 0.5 here and on the parent, the result is 0.5 and not 0.25.
            if (group->ignoresParentGroups_) {
                break;
            }
        }
    }
    return effect;
}

void CanvasGroup::OnDisable() {
    // It stays in force on an inactive object, and a subtree that dies with it need not know.
    if (!InForce() && !Owner().AwaitsDestruction()) {
        NotifySubtree();
    }
}

void CanvasGroup::Change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) {
        NotifySubtree();
    }
}

void CanvasGroup::NotifySubtree() {
    // A setter may run before the group has woken; the value is then stored without notice.
    if (!HasWoken()) {
        return;
    }
    // Gathered before anyone is told, since a listener may move or destroy objects during the
    // walk. For the same reason each reference is tested just before its use.
    std::vector<Ref<SceneObject>> subtree;
    Owner().VisitTree([&](SceneObject& object) { subtree.emplace_back(object); });
    for (const Ref<SceneObject> object : subtree) {
        if (object) {
            NotifyListenersOf(*object);
        }
    }
}

} // namespace Engine
