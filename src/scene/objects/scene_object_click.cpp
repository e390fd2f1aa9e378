/*
 * Declares the four public fields to the engine under their C++ names, which differ in their first
 * letter from those that scripts use.
 */
#include "scene/objects/scene_object_click.h"

#include "engine/scene/declaration.h"

namespace Quarlow::G7::Scene {

Description<SceneObjectClick> SceneObjectClick::Describe() {
    return Engine::Declare<SceneObjectClick, Component>("Quarlow.G7.Scene.SceneObjectClick")
        .Field("sceneName", &SceneObjectClick::sceneName)
        .Field("intData", &SceneObjectClick::intData)
        .Field("intData2", &SceneObjectClick::intData2)
        .Field("stringData", &SceneObjectClick::stringData);
}

} // namespace Quarlow::G7::Scene
