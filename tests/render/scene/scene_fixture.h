/*
 * Prepares a client test with one blank material and builds the cameras, shapes and sprites that
 * scene effects work on. A derived SetUp has to call this one first, because AddShape hands out
 * the material made there.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/transform.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow {

class SceneEffectTest : public Testing::ClientTest {
public:
    /// The main camera.
    static Engine::Camera& AddCamera(Vector3 position = {0, 0, -10}) {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetTag(std::string(Engine::Camera::kMainTag));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::Camera>();
    }

    /// At the origin, with `material`.
    SceneObject& AddShape(Engine::MeshShape shape = Engine::MeshShape::Cube) {
        Engine::MeshRenderer& renderer = Engine::MeshRenderer::CreatePrimitive(shape);
        // Sets the shared material, not a copy, so shapes made in one test start out with the same
        // instance.
        renderer.SetSharedMaterial(material);
        return renderer.Owner();
    }

    // The sprite shows `rect` of a new texture of `atlasSize`, which lets a test place it anywhere
    // in an atlas.
    static AssetRef<Engine::Sprite> MakeSprite(Vector2Int atlasSize, Rect rect) {
        return Engine::MakeAsset<Engine::Sprite>(
            Engine::MakeAsset<Engine::Texture2D>(atlasSize.x, atlasSize.y), rect);
    }

    static Engine::ShaderValues& Globals() { return Engine::Shader::Globals(); }

    // Empty until SetUp has run. Tests set inputs on it before a step and read an effect's results
    // from it afterwards.
    AssetRef<Engine::Material> material;

protected:
    void SetUp() override {
        ClientTest::SetUp();
        material = Engine::MakeAsset<Engine::Material>();
    }
};

} // namespace Quarlow
