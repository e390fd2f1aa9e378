/*
 * Multiplies particle sizes and stretch once, at start, by a factor taken from the screen's aspect
 * ratio.
 */
#include "ui/widgets/adaptation_particles_to_screen.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/particle_system_renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"

#include <algorithm>

namespace Quarlow::G7::UI {
namespace {

constexpr float kAuthoredRatio = 16.0F / 9;

} // namespace

Description<AdaptationParticlesToScreen> AdaptationParticlesToScreen::Describe() {
    return Engine::Declare<AdaptationParticlesToScreen, Component>(
        "Quarlow.G7.UI.AdaptationParticlesToScreen");
}

void AdaptationParticlesToScreen::OnStart() {
    const Vector2 screen = ToVector2(Engine::Screen::Size());
    // A 2400 by 1080 screen gives 2.222 / 1.778 = 1.25. A 4:3 screen would give 0.75 and is held
    // at 1, so nothing shrinks; a height of zero also gives 1.
    const float factor = screen.y > 0 ? std::max(screen.x / screen.y / kAuthoredRatio, 1.0F) : 1;
    for (const auto system : Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        // Multiplied in place, so a second run would compound the factor.
        system->startSize *= factor;
        if (const auto renderer = system->Owner().GetComponent<Engine::ParticleSystemRenderer>()) {
            renderer->lengthScale *= factor;
            renderer->velocityScale *= factor;
        }
    }
}

} // namespace Quarlow::G7::UI
