#pragma once

#include "dungeon/minimap/autotiling.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/scene.h"

#include <array>

namespace Quarlow::G7::Scene::MiniMap {

using TileSet = std::array<AssetRef<Engine::Sprite>, kSpritesPerTileSet>;

/// The centre of a cell, for x its column and y its row; rows go down from 0.
Vector3 GetTileCoord(Vector2 cell, Vector2Int tileSize);

/// A grid of tile objects that can be photographed into a texture. They are active only meanwhile, so that no
/// other camera sees them, another sheet's included. They go when this does.
class TileSheet {
public:
    /// What differs between a minimap's pictures.
    struct Style {
        const char* rootName;
        const char* cameraName;
        const char* tileName;
        Vector3 position;
        int depthBits;
    };

    struct Look {
        /// In pixels of the picture.
        Vector2Int tileSize;
        /// Of the sprites that the tiles will show, in pixels.
        Vector2 spriteSize;
        /// Null is the default for sprites.
        AssetRef<Engine::Material> material;
    };

    /// The objects last as long as `scene`.
    TileSheet(const Style& style, Look look, Vector2Int cells, Engine::Scene scene);
    TileSheet(const TileSheet&) = delete;
    TileSheet& operator=(const TileSheet&) = delete;
    ~TileSheet();

    /// Gives a cell the tile of the set that joins up with the roads around it. A cell has one tile at most.
    void SetTile(Vector2Int cell, const Grid<bool>& roads, const TileSet& set);
    /// Does so for every road.
    void GenerateStaticTile(const Grid<bool>& roads, const TileSet& set);
    /// Makes a cell a road, and gives it and the roads around it their new shapes. False, and no change, when
    /// it has a tile already.
    bool AddRoad(Vector2Int cell, Grid<bool>& roads, const TileSet& set);

    /// One pixel to a unit, on a transparent ground. The picture is copied through the material, if any.
    Engine::PooledTexture Render(Ref<Engine::Material> material);

private:
    SceneObject& CreateTile(Vector2Int cell);

    Style style_;
    Look look_;
    Grid<Ref<SceneObject>> tiles_;
    Ref<SceneObject> root_;
};

} // namespace Quarlow::G7::Scene::MiniMap
