/*
 * Registers the built-in object types, and tears the world down from the scenes to whatever is
 * still alive.
 */
#include "engine/scene/world.h"

#include "engine/scene/asset.h"
#include "engine/scene/content/font.h"
#include "engine/scene/content/scene_loader.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <ranges>

namespace Engine {

void RegisterObjectTypes() {
    RegisterType<Object, Asset, SceneObject, Component, Transform, Font, SceneAsset, TextAsset>();
}

void DestroyWorld() {
    SceneLoader::CancelAll();

    // Last callbacks may create objects, and with them a new active scene.
    do {
        // A copy, since removing scenes changes the list being walked.
        const std::vector<Scene> scenes = Scenes::Loaded();
        for (const Scene scene : std::views::reverse(scenes)) {
            Scenes::Remove(scene);
        }
        Scenes::Remove(Scenes::Survivors());
    } while (!Scenes::Loaded().empty());

    RoutineScheduler::StopAll();
    for (const ObjectId id : ObjectTable::LiveIds()) {
        const auto object = Ref<Object>::FromId(id);
        // Components are passed over because they belong to a scene object; a transform, for one,
        // refuses to be destroyed alone.
        if (!object.As<Component>()) {
            DestroyImmediate(object);
        }
    }
}

} // namespace Engine
