/*
 * Turns a fog type into two shader keywords, writing both so that the previous type's keyword goes
 * off.
 */
#include "render/post/fog_type.h"

#include "engine/graphics/shader_values.h"

namespace Quarlow {

void SetFogKeywords(Engine::ShaderValues& values, FogType type) {
    if (!EnumName(type).empty()) {
        values.SetKeyword("FOG_DEPTH", type == FogType::Depth);
        values.SetKeyword("FOG_DISTANCE", type == FogType::Distance);
    }
}

} // namespace Quarlow
