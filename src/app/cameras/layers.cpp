/*
 * Looks up the layer numbers by name and hands out the same set to each caller.
 */
#include "app/cameras/layers.h"

#include "engine/scene/layers.h"

namespace Quarlow {

const Layers::Ids& Layers::Resolved() {
    // Call this only once the engine knows its layers: a -1 stored here is not looked up again.
    static const Ids ids{
        .obstacleCollider = Engine::Layers::Find("ObstacleCollider"),
        .sceneObjectClick = Engine::Layers::Find("SceneObjectClick"),
        .yardCharacter = Engine::Layers::Find("YardCharacter"),
        .furniture = Engine::Layers::Find("Furniture"),
        .invisible = Engine::Layers::Find("Invisible"),
        .newDemoFighter = Engine::Layers::Find("NewDemoFighter"),
    };
    return ids;
}

} // namespace Quarlow
