/*
 * Checks the text that GroundNotQuad logs about the vertices of its object's mesh: one message
 * with the full list, and one with only the vertices that are not white.
 */
#include "engine/graphics/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "scene/maps/editor_markers.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Quarlow::Editor::DungeonEditor::BuildTags {
namespace {

using EditorMarkersTest = Testing::ClientTest;

TEST_F(EditorMarkersTest, VertexInfoListsAllVerticesAndThenThoseThatAreNotWhite) {
    SceneObject& tile = SceneObject::Create("Tile");
    const auto& marker = tile.AddComponent<GroundNotQuad>();
    // There is no MeshFilter yet, so there is no mesh to read.
    EXPECT_THROW(marker.DebugVertexInfo(), NullReference);

    const auto mesh = Engine::MakeAsset<Engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 2, 3}});
    // White in RGB but half transparent, so alpha alone makes a vertex special.
    mesh->SetColors({Color::White(), {1, 1, 1, 0.5F}});
    tile.AddComponent<Engine::MeshFilter>().sharedMesh = mesh;
    marker.DebugVertexInfo();

    const std::string white = "pos : (0.00, 0.00, 0.00) color : RGBA(1.000, 1.000, 1.000, 1.000) \n";
    const std::string faded = "pos : (1.00, 2.00, 3.00) color : RGBA(1.000, 1.000, 1.000, 0.500) \n";
    // The full list ends in an extra line break and the special one does not. Other log messages
    // are allowed beside these two.
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log),
                testing::IsSupersetOf({white + faded + "\n", "special vertex :\n" + faded}));
}

} // namespace
} // namespace Quarlow::Editor::DungeonEditor::BuildTags
