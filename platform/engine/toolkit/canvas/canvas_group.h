#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// For a woken component that wants to know when a canvas group on or above its object has changed, come or
/// gone, also because its rectangle got another parent. It is not told of the groups that it wakes under.
class CanvasGroupListener {
public:
    virtual void OnCanvasGroupChanged() = 0;

protected:
    ~CanvasGroupListener() = default;
};

/// Fades, disables or lets touches through a whole subtree, while it is enabled.
class CanvasGroup final : public Component {
public:
    static Description<CanvasGroup> Describe();

    /// Kept within 0 to 1.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Change(interactable_, interactable); }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { Change(blocksRaycasts_, blocks); }
    bool IgnoresParentGroups() const { return ignoresParentGroups_; }
    void SetIgnoresParentGroups(bool ignores) { Change(ignoresParentGroups_, ignores); }

    /// What the groups on and above an object come to, up to one that ignores its parents.
    static bool AllowInteraction(const SceneObject& object) { return Combine(object).interactable; }
    static bool AllowRaycasts(const SceneObject& object) { return Combine(object).blocksRaycasts; }
    static float CombinedAlpha(const SceneObject& object) { return Combine(object).alpha; }

    /// Tells the listeners on that one object.
    static void NotifyListenersOf(SceneObject& object);

private:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Effect Combine(const SceneObject& object);

    void OnEnable() override { NotifySubtree(); }
    void OnDisable() override;
    void Change(bool& flag, bool value);
    void NotifySubtree();
    bool InForce() const { return Enabled() && !IsDying(); }

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoresParentGroups_ = false;
};

} // namespace Engine
