#pragma once

#include "engine/graphics/shader_values.h"

namespace Engine {

/// A shader is only its name: the device records what it is given, and runs nothing. Main thread only.
class Shader final : public Asset {
public:
    static Description<Shader> Describe();

    /// These two always exist.
    static constexpr std::string_view kDefaultUi = "UI/Default";
    static constexpr std::string_view kDefaultSprite = "Sprites/Default";

    /// A shader that `Find` gives for as long as it lives.
    static AssetRef<Shader> Create(std::string name);
    /// A living shader of that name, or the built-in resource at that path; null when there is neither. A
    /// shader is found by its name, the oldest first of those made, loaded or renamed to it.
    static AssetRef<Shader> Find(std::string_view name);

    /// The same number for the same name throughout a run.
    static int PropertyToId(std::string_view name) { return PropertyId(name).id; }
    /// The properties and keywords that every shader sees.
    static ShaderValues& Globals();

private:
    void Renamed() override;
    void Publish();

    bool published_ = false;
};

} // namespace Engine
