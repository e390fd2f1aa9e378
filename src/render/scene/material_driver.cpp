/*
 * On waking, looks up the renderer on the same object and keeps a reference to its shared material
 * for derived classes, leaving it null without a renderer.
 */
#include "render/scene/material_driver.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::Render {

Description<MaterialDriver> MaterialDriver::Describe() {
    return Engine::Declare<MaterialDriver, Component>("Quarlow.Render.MaterialDriver");
}

void MaterialDriver::OnWake() {
    if (const Ref<Engine::Renderer> renderer = Owner().GetComponent<Engine::Renderer>()) {
        material_ = renderer->SharedMaterial();
    }
}

} // namespace Quarlow::Render
