#pragma once

#include "base/enum_names.h"
#include "core/vocabulary.h"

namespace Engine {
class ShaderValues;
}

namespace Quarlow {

/// What fog thickens with.
enum class FogType { Height = 1, Distance, Depth };

constexpr auto EnumNames(FogType) {
    using enum FogType;
    return Enumerators<Height, Distance, Depth>();
}

/// Height fog is the shader variant without a keyword. A value that names no type changes nothing.
void SetFogKeywords(Engine::ShaderValues& values, FogType type);

/// The slope and offset of the line that falls from 1 at `start` to 0 at `end`.
constexpr Vector2 LinearFogFalloff(float start, float end) {
    return {-1 / (end - start), end / (end - start)};
}

} // namespace Quarlow
