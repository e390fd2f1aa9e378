#pragma once

#include "core/vocabulary.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Widgets {

/// Destroys itself, but not its object, once it has run for its time.
class TimerWidget : public Component {
public:
    static Description<TimerWidget> Describe();

    /// Scaled seconds.
    float totalTime = 50;

protected:
    void OnFrame() override;

private:
    float timer_ = 0;
};

/// Takes its object along, however it is destroyed.
class TimerDestroy : public TimerWidget {
public:
    static Description<TimerDestroy> Describe();

private:
    void OnDestroy() override { Engine::Destroy(OwnerRef()); }
};

/// Turns its object until the time is up, or it is disabled.
class TimerRotate : public TimerWidget {
public:
    static Description<TimerRotate> Describe();

    /// Degrees per second.
    float angleSpeed = 0;
    Vector3 axis;
    Engine::Space space = Engine::Space::World;

private:
    void OnFrame() override;
    void OnDisable() override { Engine::Destroy(this); }
};

} // namespace Quarlow::G7::Widgets
