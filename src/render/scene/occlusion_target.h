#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Engine {
class BoxCollider;
}

namespace Quarlow::G7::Render::OcclusionTransparent {

/// An object that obstacles must not hide.
class Target final : public Component {
public:
    static Description<Target> Describe();

    /// From 1, in the order in which targets wake or are first asked.
    int ID();

    /// Gives its width along the world's x axis. Without one it is a point.
    Ref<Engine::BoxCollider> collider;

private:
    void OnWake() override { ID(); }

    int id_ = 0;
};

} // namespace Quarlow::G7::Render::OcclusionTransparent
