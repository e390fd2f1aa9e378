#pragma once

namespace Engine {

/// Makes images, textures, sprites, atlases, shaders, materials and meshes loadable from files.
void AddGraphicsImporters();

} // namespace Engine
