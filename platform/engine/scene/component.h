#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

namespace Engine {

class SceneObject;
class Transform;

/// A piece of behaviour or data on a scene object. Override the callbacks that you need, at any level of
/// access; an exception ends only the callback that threw it, and goes to the engine log.
///
/// A component that never woke gets no `OnDestroy`. Its destructor still runs, which makes that the place
/// to give back a handle.
class Component : public Object {
public:
    static Description<Component> Describe();

    /// The scene object that carries it. Raises `NullReference` once that is destroyed.
    SceneObject& Owner() const;
    Ref<SceneObject> OwnerRef() const { return owner_; }
    Transform& GetTransform() const;
    /// The owner's name.
    const std::string& Name() const override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }
    bool HasWoken() const { return woken_; }

    /// Runs the routine to its first wait. It ends early when this component is destroyed or its owner is
    /// deactivated. On an inactive owner it is refused, with an error in the engine log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the owner is first active in a scene, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnSceneLoaded(Scene /*scene*/, LoadSceneMode /*mode*/) {}
    /// The owner or one of its ancestors got another parent. For woken components of active objects.
    virtual void OnParentChanged() {}

    template <class T>
    static constexpr unsigned CallbacksOverriddenBy();

protected:
    void Dispose() override;

private:
    friend class SceneObject;
    friend class ComponentSchedule;

    /// Wakes, enables or disables it, as its own flag and its owner's activity now demand.
    void Reconcile();
    void StopRunning();
    void RunLastCallbacks();

    Ref<SceneObject> owner_;
    /// Its place in the owner's list of components.
    std::size_t place_ = 0;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool woken_ = false;
    bool waking_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

/// An override changes the class in the member pointer's type, or, when it is not public, hides the member.
template <class T>
constexpr unsigned Component::CallbacksOverriddenBy() {
    using Plain = void (Component::*)();
    using Flag = void (Component::*)(bool);
    using Loaded = void (Component::*)(Scene, LoadSceneMode);
    const auto unless = [](bool inherited, Callback callback) {
        return inherited ? 0U : 1U << static_cast<unsigned>(callback);
    };
    // clang-format off
    return unless(requires { {&T::OnStart} -> std::same_as<Plain>; }, Callback::Start) |
           unless(requires { {&T::OnFixedStep} -> std::same_as<Plain>; }, Callback::FixedStep) |
           unless(requires { {&T::OnFrame} -> std::same_as<Plain>; }, Callback::Frame) |
           unless(requires { {&T::OnLateFrame} -> std::same_as<Plain>; }, Callback::LateFrame) |
           unless(requires { {&T::OnApplicationFocus} -> std::same_as<Flag>;
                             {&T::OnApplicationPause} -> std::same_as<Flag>;
                             {&T::OnSceneLoaded} -> std::same_as<Loaded>; }, Callback::Application);
    // clang-format on
}

} // namespace Engine
