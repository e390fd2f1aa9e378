#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace Quarlow::Render {

/// The sprite's shape in the xy plane, with normals and tangents.
AssetRef<Engine::Mesh> MeshOfSprite(const Engine::Sprite& sprite);

} // namespace Quarlow::Render
