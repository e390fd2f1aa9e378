/*
 * Turns shader property names into ids, each kept in a function-local static, so the lookup by
 * name runs on the first call and later calls return the stored number.
 */
#include "core/helpers/shader_property_ids.h"

#include "engine/graphics/shader.h"

namespace Quarlow::Common {

int ShaderPropertyIDs::WaveSpeed() {
    static const int id = Engine::Shader::PropertyToId("WaveSpeed");
    return id;
}

int ShaderPropertyIDs::WaveScale() {
    static const int id = Engine::Shader::PropertyToId("_WaveScale");
    return id;
}

int ShaderPropertyIDs::WaveOffset() {
    static const int id = Engine::Shader::PropertyToId("_WaveOffset");
    return id;
}

int ShaderPropertyIDs::WaveScale4() {
    static const int id = Engine::Shader::PropertyToId("_WaveScale4");
    return id;
}

} // namespace Quarlow::Common
