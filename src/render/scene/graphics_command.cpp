/*
 * Applies graphics settings, either through direct calls or from one-line debug commands.
 * HandleCommand trims the line, finds the first table entry whose prefix it starts with, and
 * passes the remaining word to that entry's function, which parses it and calls one of the static
 * setters. The setters keep no state here: they write to the engine's global quality settings, to
 * the main camera's render texture component or to the application.
 */
#include "render/scene/graphics_command.h"

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/engine_log.h"
#include "scene/cameras/render_texture_for_camera.h"

#include <algorithm>

namespace Quarlow::G7::Render {
namespace {

using Engine::QualitySettings;
using Engine::ShadowProjection;
using Engine::ShadowResolution;

constexpr std::pair<std::string_view, ShadowResolution> kResolutions[] = {
    {"low", ShadowResolution::Low},
    {"medium", ShadowResolution::Medium},
    {"high", ShadowResolution::High},
    {"veryhigh", ShadowResolution::VeryHigh},
};

constexpr std::pair<std::string_view, ShadowProjection> kProjections[] = {
    {"close", ShadowProjection::CloseFit},
    {"stable", ShadowProjection::StableFit},
};

/// Passes on the value that the word names among the choices.
template <const auto& Choices, auto Set>
void Choose(std::string_view word) {
    // Names match exactly, case included. A word that matches none, such as "ultra", never reaches
    // Set, so the old setting stays.
    for (const auto& [name, value] : Choices) {
        if (name == word) {
            Set(value);
        }
    }
}

struct Command {
    std::string_view prefix;
    /// What the usage text calls the one word that follows. Empty when whatever follows is ignored.
    std::string_view argument;
    void (*run)(std::string_view word);
};

// No prefix here is the start of another, so the order of the entries does not matter; a new entry
// must keep that true or come before the shorter one. Prefixes that take a word end in a space,
// and since the line is trimmed first, "~~shadow res" without a word matches nothing and is
// ignored.
constexpr Command kCommands[] = {
    {"~~scene res ", "height",
     [](std::string_view word) { GraphicsCommand::SetSceneResolution(Parse<int>(word)); }},
    {"~~shadow off", "", [](std::string_view) { GraphicsCommand::ShadowSwitch(false); }},
    {"~~shadow on", "", [](std::string_view) { GraphicsCommand::ShadowSwitch(true); }},
    {"~~shadow distance ", "height",
     [](std::string_view word) { GraphicsCommand::SetShadowDistance(static_cast<float>(Parse<int>(word))); }},
    {"~~shadow res ", "resolution", Choose<kResolutions, GraphicsCommand::SetShadowResolution>},
    {"~~shadow projection ", "[type]", Choose<kProjections, GraphicsCommand::SetShadowProjection>},
};

} // namespace

Description<GraphicsCommand> GraphicsCommand::Describe() {
    return Engine::Declare<GraphicsCommand, Component>("Quarlow.G7.Render.GraphicsCommand");
}

void GraphicsCommand::HandleCommand(std::string_view commandStr) {
    const std::string_view text = Trim(commandStr);
    const auto command = std::ranges::find_if(
        kCommands, [text](const Command& known) { return text.starts_with(known.prefix); });
    if (command == std::end(kCommands)) {
        return;
    }
    // For "~~shadow res high" this leaves "high". The string owns its text, so the view that run
    // receives stays valid for the whole call.
    const std::string rest = Replace(text, command->prefix, "");
    // A space left over means more than one word, or a doubled space before it: "~~shadow res very
    // high" leaves "very high" and is refused. Switches with an empty argument skip this check.
    if (!command->argument.empty() && Contains(rest, " ")) {
        Engine::EngineLog::Error(
            Format("invalid graphics command, use {0}{1}", command->prefix, command->argument));
    } else {
        command->run(rest);
    }
}

void GraphicsCommand::SetSceneResolution(int height) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    if (const auto sceneCamera = camera->Owner().GetComponent<Camera::RenderTextureForCamera>()) {
        sceneCamera->SetResolution(height);
    }
}

void GraphicsCommand::ShadowSwitch(bool isOn) {
    // Switching off and on again gives hard shadows, whatever quality was set before.
    QualitySettings::shadows = isOn ? Engine::ShadowQuality::HardOnly : Engine::ShadowQuality::Disable;
}

void GraphicsCommand::SetShadowDistance(float distance) {
    QualitySettings::shadowDistance = distance;
}

void GraphicsCommand::SetShadowResolution(ShadowResolution shadowResolution) {
    QualitySettings::shadowResolution = shadowResolution;
}

void GraphicsCommand::SetShadowProjection(ShadowProjection shadowProjection) {
    QualitySettings::shadowProjection = shadowProjection;
}

void GraphicsCommand::SetTargetFrameRate(int targetFrameRate) {
    Engine::Application::SetTargetFrameRate(targetFrameRate);
}

} // namespace Quarlow::G7::Render
