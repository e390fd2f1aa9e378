/*
 * Builds a map picture out of sprite objects and photographs it. Road cells get tile objects under
 * one root, with sprite and rotation chosen from the roads around them. Render switches the root
 * on, has a short-lived camera draw the tiles into one texture, and returns a copy in a second. A
 * world unit stands for a pixel in the tiles' places, their scale and the camera's view alike, so
 * these have to change together.
 */
#include "dungeon/minimap/tile_sheet.h"

#include "base/scope_exit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Scene::MiniMap {
namespace {

constexpr int kLayer = 18;
/// What the tile sprites must have.
constexpr float kPixelsPerUnit = 100;

Engine::PooledTexture TakeSharpTexture(const Engine::RenderTextureDescriptor& descriptor) {
    Engine::PooledTexture texture(descriptor);
    texture->filterMode = Engine::FilterMode::Point;
    return texture;
}

/// Its view has its upper left corner at the parent's origin.
Engine::Camera& AddCamera(SceneObject& object, Engine::RenderTexture& target) {
    const Vector2 size = ToVector2({target.Width(), target.Height()});
    // A target of 160 by 80 puts the camera at (80, -40), the middle of a view from (0, 0) to
    // (160, -80). The tiles at z 0 are one unit away, between the clip planes.
    object.GetTransform().SetLocalPosition({size.x / 2, -size.y / 2, -1});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    camera.SetTargetTexture(target);
    camera.cullingMask = Engine::LayerMask::Of(kLayer);
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 0};
    camera.orthographic = true;
    // Half the height of the view: 80 pixels give 40, so 80 units fill them.
    camera.orthographicSize = std::floor(size.y / 2);
    camera.nearClipPlane = 0.1F;
    camera.farClipPlane = 10;
    camera.allowMsaa = false;
    return camera;
}

} // namespace

// Cell (2, 3) with tiles of 8 by 8 gives (20, -28): 16 + 4 across, and 24 + 4 down.
Vector3 GetTileCoord(Vector2 cell, Vector2Int tileSize) {
    const Vector2 size = ToVector2(tileSize);
    return {size.x * cell.x + size.x / 2, -(size.y * cell.y) - size.y / 2, 0};
}

TileSheet::TileSheet(const Style& style, Look look, Vector2Int cells, Engine::Scene scene)
    : style_(style), look_(std::move(look)), tiles_(cells.x, cells.y),
      root_(SceneObject::Create(style.rootName)) {
    root_->SetActive(false);
    root_->SetLayer(kLayer);
    root_->SetHideFlags(Engine::HideFlags::HideInHierarchy);
    root_->GetTransform().SetPosition(style.position);
    if (scene) {
        root_->MoveToScene(scene);
    }
}

TileSheet::~TileSheet() {
    Destroy(root_);
}

// Reads the shape from the roads as they are now, so they must be up to date before the call. A
// cell that has an object keeps it and changes only rotation and sprite.
void TileSheet::SetTile(Vector2Int cell, const Grid<bool>& roads, const TileSet& set) {
    const TileShape shape = ShapeOf(ShapeValue(roads, cell));
    const SceneObject& tile = tiles_[cell] ? *tiles_[cell] : CreateTile(cell);
    tile.GetTransform().SetLocalEulerAngles({0, 0, shape.rotation});
    tile.GetComponent<Engine::SpriteRenderer>()->sprite = At(set, shape.sprite);
}

void TileSheet::GenerateStaticTile(const Grid<bool>& roads, const TileSet& set) {
    for (int x = 0; x < roads.Width(); ++x) {
        for (int y = 0; y < roads.Height(); ++y) {
            if (roads(x, y)) {
                SetTile({x, y}, roads, set);
            }
        }
    }
}

// The cell must lie inside the grid, since only its neighbours are checked against the border. The
// test is for a tile, not for a road, so a road that has no tile yet still gets one.
bool TileSheet::AddRoad(Vector2Int cell, Grid<bool>& roads, const TileSet& set) {
    if (tiles_[cell]) {
        return false;
    }
    // Must come before the loop, which skips cells that are not roads and shapes the neighbours by
    // this one.
    roads[cell] = true;
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            if (roads.Contains({x, y}) && roads(x, y)) {
                SetTile({x, y}, roads, set);
            }
        }
    }
    return true;
}

SceneObject& TileSheet::CreateTile(Vector2Int cell) {
    SceneObject& tile = SceneObject::CreateChild(*root_, style_.tileName);
    tile.SetLayer(kLayer);
    const Vector2 size = ToVector2(look_.tileSize);
    // At 100 pixels per unit a 16-pixel sprite is 0.16 units wide; for a tile of 8 the scale is
    // 100 * 8 / 16 = 50, which makes it 8 units.
    tile.GetTransform().SetLocalScale(kPixelsPerUnit *
                                      Vector3{size.x / look_.spriteSize.x, size.y / look_.spriteSize.y, 1});
    tile.GetTransform().SetLocalPosition(GetTileCoord(ToVector2(cell), look_.tileSize));
    auto& renderer = tile.AddComponent<Engine::SpriteRenderer>();
    if (look_.material) {
        renderer.SetSharedMaterial(look_.material);
    }
    tiles_[cell] = tile;
    return tile;
}

Engine::PooledTexture TileSheet::Render(Ref<Engine::Material> material) {
    const Engine::RenderTextureDescriptor descriptor{
        .width = TruncateToInt(static_cast<double>(tiles_.Width()) * look_.tileSize.x),
        .height = TruncateToInt(static_cast<double>(tiles_.Height()) * look_.tileSize.y),
        .depthBits = style_.depthBits};
    const Engine::PooledTexture shot = TakeSharpTexture(descriptor);
    Engine::PooledTexture picture = TakeSharpTexture(descriptor);
    {
        const Ref<SceneObject> cameraObject = SceneObject::CreateChild(*root_, style_.cameraName);
        // Runs on leaving the block, by an exception too, so the tiles do not stay visible and no
        // camera is left under the root.
        const ScopeExit hide([&] {
            DestroyImmediate(cameraObject);
            root_->SetActive(false);
        });
        root_->SetActive(true);
        AddCamera(*cameraObject, *shot).Render();
    }
    if (material) {
        Engine::Graphics::Blit(shot.Get(), picture.Get(), *material);
    } else {
        Engine::Graphics::Blit(shot.Get(), picture.Get());
    }
    return picture;
}

} // namespace Quarlow::G7::Scene::MiniMap
