#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Environment::Skybox {

/// Turns its object steadily.
class Skybox final : public Component {
public:
    static Description<Skybox> Describe();

    /// Degrees per second, about the object's own axes.
    Vector3 rotationAngleSpeed;

private:
    void OnFrame() override;
};

} // namespace Quarlow::G7::Environment::Skybox
