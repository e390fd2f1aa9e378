/*
 * Binds script functions for lights, particle systems and sprites, together with lookups for
 * animators and playable directors. Light setters write a field directly, while some sprite and
 * particle functions work through a whole subtree or a list handed in by the script.
 * BindRenderingFunctions registers the families one after another, each under its own class name.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/timeline/playable_director.h"
#include "script/common/array_argument.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Light;
using Engine::ParticleSystem;
using Engine::SpriteRenderer;

void BindLight(Scripting::Registry& registry) {
    // Scripts give three colour channels; alpha is fixed at 1.
    registry.Class("Quarlow.Lua.LightStaticFunctions")
        .Static<&ComponentOf<Target<Light>>>("GetLight")
        .Static("SetColor", [](Light& light, float r, float g, float b) { light.color = Color(r, g, b, 1); })
        .Static("SetRange", [](Light& light, float range) { light.range = range; })
        .Static("SetIntensity", [](Light& light, float intensity) { light.intensity = intensity; });
}

auto GetParticleSystemsInChildren(Transform& root) {
    // The search starts from the root's owner. The second result is the length of the first, 0
    // when nothing is found.
    const auto systems = root.Owner().GetComponentsInChildren<ParticleSystem>();
    return std::tuple(systems, systems.size());
}

template <auto Action>
void ApplyToEach(const ArrayArgument<ParticleSystem>& systems) {
    // The method is fixed at compile time, so Pause and Resume differ only in the member pointer.
    // Include extends the action to sub systems.
    ForEach(systems, [](ParticleSystem& system) { (system.*Action)(Engine::SubSystems::Include); });
}

void BindParticleSystem(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.ParticleSystemStaticFunctions")
        .Static("GetParticleSystem",
                [](Transform& transform) { return transform.Owner().GetComponent<ParticleSystem>(); })
        .Static<&GetParticleSystemsInChildren>("GetParticleSystemsInChildren")
        .Static<&ApplyToEach<&ParticleSystem::Pause>>("Pause")
        .Static<&ApplyToEach<&ParticleSystem::Play>>("Resume");
}

int GetSortingOrder(StrictTarget<SpriteRenderer> sprite) {
    return sprite.Read(&SpriteRenderer::sortingOrder);
}

/// Returns the previous order.
int SetSortingOrder(StrictTarget<SpriteRenderer> sprite, int order) {
    // std::exchange stores the new order and hands back the old one, so changing 3 to 7 returns 3.
    // A missing sprite gives 0, the same answer as a sprite whose order was 0.
    return sprite ? std::exchange(sprite->sortingOrder, order) : 0;
}

void SetSortingOrderRecursive(SceneObject& root, int firstOrder, bool incremental) {
    // Numbers follow the order in which the search yields the sprites: starting at 5, three
    // sprites get 5, 6 and 7 when incremental, and 5 each otherwise.
    int order = firstOrder;
    for (const Ref<SpriteRenderer> sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
        sprite->sortingOrder = order;
        // Signed overflow is undefined, so counting stops at the largest int and the remaining
        // sprites share it.
        if (incremental && order < std::numeric_limits<int>::max()) {
            ++order;
        }
    }
}

void SetXFlip(SceneObject& root, bool flip) {
    for (const Ref<SpriteRenderer> sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
        // The flag is assigned, not toggled, so repeating a call changes nothing.
        sprite->flipX = flip;
    }
}

void BindSpriteRenderer(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.SpriteRendererStaticFunctions")
        .Static<&GetSortingOrder>("GetSortingOrder")
        .Static<&SetSortingOrder>("SetSortingOrder")
        .Static<&SetSortingOrderRecursive>("SetSortingOrderRecursive")
        .Static<&SetXFlip>("SetXFlip");
}

} // namespace

void BindRenderingFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.AnimatorStaticFunctions")
        .Static<&ComponentOf<Target<Engine::Animator>>>("Get");
    registry.Class("Quarlow.Lua.PlayableDirectorStaticFunctions")
        .Static<&ComponentOf<Target<Engine::PlayableDirector>>>("Get");
    BindLight(registry);
    BindParticleSystem(registry);
    BindSpriteRenderer(registry);
}

} // namespace Quarlow::Lua
