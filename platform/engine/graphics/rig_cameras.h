#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A virtual camera: a shot that competes for a real camera. Its settings are only stored.
class RigCamera : public Component {
public:
    static Description<RigCamera> Describe();

    /// The highest wins.
    int priority = 10;

protected:
    RigCamera() = default;
};

/// A single shot.
class RigVirtualCamera final : public RigCamera {
public:
    static Description<RigVirtualCamera> Describe();

    /// Of its lens: vertical, in degrees.
    float fieldOfView = 40;
};

/// Chooses among the shots below it by an animator's state.
class RigStateDrivenCamera final : public RigCamera {
public:
    static Description<RigStateDrivenCamera> Describe();

    /// Seconds.
    float defaultBlendDuration = 0.5F;
};

/// Blends the shots below it by weight.
class RigMixingCamera final : public RigCamera {
public:
    static Description<RigMixingCamera> Describe();

    static constexpr int kMaxChildren = 8;

    /// 0 unless set. Both raise `IndexOutOfRange` outside 0 to `kMaxChildren` - 1.
    float Weight(int child) const;
    void SetWeight(int child, float weight);

private:
    std::vector<float> weights_;
};

} // namespace Engine
