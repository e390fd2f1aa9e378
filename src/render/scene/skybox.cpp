/*
 * Turns its object a little each frame, by an amount that depends on elapsed time.
 */
#include "render/scene/skybox.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Environment::Skybox {

Description<Skybox> Skybox::Describe() {
    return Engine::Declare<Skybox, Component>("Quarlow.G7.Environment.Skybox.Skybox")
        .Field("rotationAngleSpeed", &Skybox::rotationAngleSpeed);
}

void Skybox::OnFrame() {
    // Scaling by the frame time makes the speed independent of frame rate: 90 degrees per second
    // over a 0.5 second frame turns 45.
    GetTransform().Rotate(rotationAngleSpeed * Time::DeltaTime());
}

} // namespace Quarlow::G7::Environment::Skybox
