#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Quarlow::Render {

/// Feeds values to the shared material that its object's renderer has on waking, and so to every object that
/// shares it.
class MaterialDriver : public Component {
public:
    static Description<MaterialDriver> Describe();

protected:
    MaterialDriver() = default;

    void OnWake() override;

    /// Null when there was none, or it is gone.
    Engine::Material* DrivenMaterial() const { return material_.Get(); }

private:
    Ref<Engine::Material> material_;
};

} // namespace Quarlow::Render
