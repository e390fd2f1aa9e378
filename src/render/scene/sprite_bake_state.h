/*
 * Defines an asset that records the current baking step together with the scenes, sprites and
 * meshes involved.
 */
#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace Quarlow {

/// How far a tool has come with baking the sprites of some scenes.
class BakeSpritesEditorDataHolder final : public Asset {
public:
    static Description<BakeSpritesEditorDataHolder> Describe();

    enum class StateType { ExportSprites, ReplaceSpritesForMeshes, BakeLigths };

    // Found through its StateType argument, being a friend of the enclosing class. The list is
    // written by hand, so a new enumerator must be added here too.
    friend constexpr auto EnumNames(StateType) {
        using enum StateType;
        return Enumerators<ExportSprites, ReplaceSpritesForMeshes, BakeLigths>();
    }

    static AssetRef<BakeSpritesEditorDataHolder> Create();

    StateType pipelineState = StateType::ExportSprites;
    std::vector<std::string> scenes;
    std::vector<AssetRef<Engine::Sprite>> sprites;
    std::vector<AssetRef<Engine::Mesh>> meshes;
};

} // namespace Quarlow
