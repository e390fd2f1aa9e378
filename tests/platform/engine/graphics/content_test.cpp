/*
 * Checks that scenes, textures, sprites, atlases, materials, meshes and shaders load from files,
 * and that assets are found and copied correctly. Tests that need files write them to a resources
 * folder through the fixture, which then opens that folder, and afterwards load them by name or
 * through a scene that names them. The shader tests depend on a registry shared by name, so the
 * order of creating, renaming and destroying shaders matters there.
 */
#include "engine/graphics/mesh.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/content/resources.h"
#include "graphics_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class GraphicsContentTest : public GraphicsTest {
protected:
    // The keys are paths below the resources folder. Resources are loaded by that path without its
    // extensions, as "tile" for "tile.material.json".
    void AddResources(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) {
            package.Write("resources/" + name, bytes);
        }
        Resources::Open(package.Path("resources"));
    }
};

TEST_F(GraphicsContentTest, ASceneDrawsFromItsFiles) {
    // One image is reached through a chain: the atlas names the texture "sharp", which names the
    // image "sheet". The material names a shader that does not exist and must still draw.
    AddResources({
        {"sheet.png", MakeTexture({"RGW"})->EncodePng()},
        {"sharp.texture.json", R"({"image": "sheet", "filterMode": "Point"})"},
        {"icons.atlas.json", R"({"texture": "sharp", "sprites": {
            "red": {"rect": [0, 0, 1, 1]}, "green": {"rect": [1, 0, 1, 1], "pixelsPerUnit": 0.5}}})"},
        {"tile.material.json", R"({"shader": "Missing", "keywords": ["A"], "properties": {
            "_Color": "#FFFF00", "_MainTex": {"$type": "Engine.Texture2D", "image": [["white"], ["red"]]}}})"},
    });
    LoadScene(R"({"objects": [
        {"components": {"Engine.SceneLighting": {"settings": {"fogEndDistance": 7, "lightmaps": [{"color": "sheet"}]}}}},
        {"position": [-1, 0, 0], "components": {"Engine.SpriteRenderer": {"sprite": "icons#green"}}},
        {"position": [1, 0, 0], "scale": [2, 2, 1], "components": {
            "Engine.MeshFilter": {"mesh": {"shape": "Quad"}}, "Engine.MeshRenderer": {"material": "tile"}}}]})");
    Camera& camera = MakeCamera(MakeTarget(4, 2));
    Step();

    // The view is 4 by 2 units. The green sprite is one pixel at half a pixel per unit, so 2 units
    // wide, and fills the left half. The quad fills the right half with white over red, and its
    // yellow tint turns white to yellow and leaves red as it is.
    EXPECT_THAT(Letters(camera.TargetTexture()->ReadPixels()), ElementsAre("GGYY", "GGRR"));
    // A plain image also loads as a sprite, which then covers the whole of it.
    EXPECT_EQ(Resources::Load<Sprite>("sheet")->PixelRect(), (Rect{0, 0, 3, 1}));
    EXPECT_EQ(LightingSettings::Current().fogEndDistance, 7);
    EXPECT_EQ(LightingSettings::Current().lightmaps.at(0).color->Width(), 3);
}

TEST_F(GraphicsContentTest, ShadersAreFoundByPathOrOnceLoaded) {
    AddResources({{"Effects/Soft Glow.shader.json", "{}"},
                  {"water.shader.json", R"({"name": "Nature/Water"})"},
                  {"pond.material.json", R"({"shader": "@water"})"}});
    // A shader file without a name goes by its full path, and the last part of the path alone does
    // not find it.
    EXPECT_EQ(Shader::Find("Effects/Soft Glow")->Name(), "Effects/Soft Glow");
    EXPECT_FALSE(Shader::Find("Soft Glow"));
    // A name written inside a file is unknown until that file is loaded. Loading the material
    // "pond" loads its shader, and from then on the name is found.
    EXPECT_FALSE(Shader::Find("Nature/Water"));
    const AssetRef<Material> pond = Resources::Load<Material>("pond");
    EXPECT_EQ(Shader::Find("Nature/Water"), pond->GetShader());
}

TEST_F(GraphicsContentTest, OfShadersOfOneNameTheOldestThatKeepsItIsFoundAndARenamedOneByItsNewName) {
    AssetRef<Shader> first = Shader::Create("Blur");
    const AssetRef<Shader> second = Shader::Create("Blur");
    EXPECT_EQ(Shader::Find("Blur"), first);
    first->SetName("Sharpen");
    EXPECT_EQ(Shader::Find("Blur"), second);
    EXPECT_EQ(Shader::Find("Sharpen"), first);
    // Drops the last reference the test holds to the renamed shader, leaving "second" and "third"
    // to compete for "Blur".
    first = nullptr;
    const AssetRef<Shader> third = Shader::Create("Blur");
    // Destroys the shader although a strong reference remains, so the lookup must pass over
    // destroyed shaders and not just released ones.
    DestroyImmediate(second.Weak());
    EXPECT_EQ(Shader::Find("Blur"), third);
    DestroyImmediate(third.Weak());
    EXPECT_FALSE(Shader::Find("Blur"));
}

TEST_F(GraphicsContentTest, CopiesOfAssetsAreWhole) {
    const AssetRef<Mesh> cube = Mesh::Create(MeshShape::Cube);
    const std::vector<Mesh::Piece> pieces{{cube}, {cube}};
    // Without merging, each cube keeps its own submesh of 12 triangles, so 36 indices. The normals
    // are 24 to a cube, 48 in all.
    const AssetRef<Mesh> mesh = Instantiate(*Mesh::Combine(pieces, false));
    EXPECT_EQ(mesh->SubMesh(1).size(), 36);
    EXPECT_EQ(mesh->Normals().size(), 48);

    const AssetRef<Texture2D> source = MakeTexture({"RG"});
    const AssetRef<Texture2D> texture = Instantiate(*source);
    // Painting the copy shows that the pixels are not shared: the source still reads "RG".
    texture->SetPixel(0, 0, Color::Blue());
    EXPECT_THAT(Letters(source->ReadPixels()), ElementsAre("RG"));
    EXPECT_THAT(Letters(texture->ReadPixels()), ElementsAre("BG"));

    const AssetRef<Material> material = MakeAsset<Material>(Shader::Find(Shader::kDefaultUi));
    material->SetTextureOffset("_MainTex", {0.5F, 0});
    material->SetMainTexture(texture);
    material->EnableKeyword("A");
    const AssetRef<Material> copy = Instantiate(*material);
    EXPECT_TRUE(copy->GetShader() && copy->MainTexture() && copy->IsKeywordEnabled("A"));
    EXPECT_EQ(copy->GetTextureOffset("_MainTex").x, 0.5F);
}

TEST_F(GraphicsContentTest, BrokenFilesAreContentErrors) {
    // The faults are, in order: bytes that are no PNG, a triangle index past the only vertex,
    // submesh sizes that add up to 9 for the 6 indices of a quad, rows of unequal length, an image
    // without rows, an atlas without a texture, and a width of zero.
    const std::map<std::string, std::string> files{
        {"a.png", "<html>"},
        {"b.mesh.json", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})"},
        {"c.mesh.json", R"({"shape": "Quad", "subMeshSizes": [3, 6]})"},
        {"d.texture.json", R"({"image": [["red"], ["red", "red"]]})"},
        {"e.texture.json", R"({"image": []})"},
        {"f.atlas.json", R"({"sprites": {}})"},
        {"g.asset.json", R"({"$type": "Engine.RenderTexture", "descriptor": {"width": 0}})"},
    };
    AddResources(files);
    for (const auto& [name, bytes] : files) {
        // The first letter of the file name is the whole resource name, so each file needs a
        // letter of its own. Opening the folder does not throw; the error comes with the load.
        EXPECT_THROW(Resources::Load<Asset>(name.substr(0, 1)), ContentError) << name;
    }
}

} // namespace
} // namespace Engine
