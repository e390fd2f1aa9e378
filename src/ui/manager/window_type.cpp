/*
 * Picks an object's Lua window class by ranking its components, and their base types, against a
 * fixed table.
 */
#include "ui/manager/window_type.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Quarlow::UI {
namespace {

struct WindowType {
    /// Its short name, since most of these components are built on the manager.
    std::string_view component;
    std::string_view name;
};

/// The first that fits counts.
constexpr WindowType kWindowTypes[] = {
    {"VideoPlayer", "Video"},
    {"CurrencyRichText", "CurrencyRichText"},
    {"CurrencyText", "CurrencyText"},
    {"RichText", "RichText"},
    {"Text", "Text"},
    {"InputField", "InputField"},
    {"MirvButton", "MirvButton"},
    {"Button", "Button"},
    {"MirvToggle", "MirvToggle"},
    {"TwoValueProgressBar", "TwoValueProgressBar"},
    {"GroupButton", "GroupButton"},
    {"Live2DLoaderBehaviour", "Live2D"},
    {"UIEffectLoaderBehaviour", "Effect"},
    {"UIModelLoaderBehaviour", "Model"},
    {"ScrollBar", "Scrollbar"},
    {"UIImage", "Image"},
    {"UIMeshLoaderBehaviour", "Mesh"},
    {"RawImage", "RawImage"},
};

} // namespace

std::string_view GetLuaWindowType(const SceneObject& object) {
    const WindowType* best = std::end(kWindowTypes);
    for (const Ref<Component> component : object.Components()) {
        // Base types count too, so a subclass without a row takes its ancestor's.
        for (const Engine::TypeInfo* type = &component->Type(); type; type = type->base) {
            // The search covers only the rows above `best` and returns `best` when none fits, so a
            // match can only move up the table. A `UIImage` (row 15 from zero) and a `Button` (row
            // 7) give "Button" in either order.
            best = std::ranges::find(kWindowTypes, best, type->ShortName(), &WindowType::component);
        }
    }
    return best != std::end(kWindowTypes) ? best->name : "Window";
}

} // namespace Quarlow::UI
