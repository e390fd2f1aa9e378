/*
 * Hides renderers and graphics by giving them one shared material, and later puts their own back.
 * `HideUI` stores each original in a single lasting `Hidden` record and `ShowUI` takes it out
 * again. After swapping, both call `Check`, which drops destroyed components and gives up the
 * lease on the hiding material once the record is empty.
 */
#include "ui/widgets/gm_ui_control.h"

#include "assets/loader/asset_lease.h"
#include "assets/loader/resource_loader.h"
#include "base/immortal.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/text/text.h"

#include <unordered_map>

namespace Quarlow::G7::UI {
namespace {

using Engine::Material;

struct Hidden {
    /// What each component had before.
    std::unordered_map<Ref<Component>, AssetRef<Material>> materials;
    Assets::AssetLease hiddenMaterial;
};

template <class... Types>
bool IsAnyOf(const Component& component) {
    return (component.Type().IsA(Engine::TypeOf<Types>()) || ...);
}

std::vector<Ref<Component>> HideableComponents(SceneObject& root) {
    auto components = root.GetComponentsInChildren<Component>(Inactive::Include);
    std::erase_if(components, [](Ref<Component> component) {
        return !IsAnyOf<Engine::MeshRenderer, Engine::ParticleSystemRenderer, Engine::SpriteRenderer,
                        Engine::RawImage, Engine::UIImage, Engine::Text>(*component);
    });
    return components;
}

/// Returns the material that it had.
AssetRef<Material> ExchangeMaterial(Ref<Component> component, AssetRef<Material> material) {
    if (const auto graphic = component.As<Engine::Graphic>()) {
        return std::exchange(graphic->material, std::move(material));
    }
    // What passes the filter in `HideableComponents` and is no graphic is taken to be a renderer,
    // so a type added there must be one or the other.
    const auto renderer = component.As<Engine::Renderer>();
    AssetRef<Material> before = renderer->SharedMaterial();
    renderer->SetSharedMaterial(std::move(material));
    return before;
}

} // namespace

void GMUIControl::HideUI(SceneObject& root) {
    const auto [handle, material] =
        Assets::ResourceLoader::LoadAssetSync<Material>("ui/materials.assetbundle", "HiddenUI");
    if (!material) {
        return;
    }
    Hidden& hidden = Immortal<Hidden>();
    hidden.hiddenMaterial = Assets::AssetLease(handle);
    for (const Ref<Component> component : HideableComponents(root)) {
        // The exchange runs before `try_emplace` looks at the key. On a second hide it returns the
        // hiding material, which is discarded because the key exists, so the first original stays.
        hidden.materials.try_emplace(component, ExchangeMaterial(component, material));
    }
    // Gives the lease back at once if `root` held nothing to hide and nothing else is remembered.
    Check();
}

void GMUIControl::ShowUI(SceneObject& root) {
    for (const Ref<Component> component : HideableComponents(root)) {
        // The entry leaves the record as it is used, so showing twice changes nothing the second
        // time.
        if (auto entry = Immortal<Hidden>().materials.extract(component)) {
            ExchangeMaterial(component, std::move(entry.mapped()));
        }
    }
    Check();
}

void GMUIControl::Check() {
    Hidden& hidden = Immortal<Hidden>();
    std::erase_if(hidden.materials, [](const auto& entry) { return !entry.first; });
    if (hidden.materials.empty()) {
        hidden.hiddenMaterial.Reset();
    }
}

void GMUIControl::Destroy() {
    Immortal<Hidden>() = {};
}

} // namespace Quarlow::G7::UI
