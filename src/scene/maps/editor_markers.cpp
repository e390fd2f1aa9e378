/*
 * Builds the descriptions by which the engine knows the marker components, each declared under its
 * full type name. Field names are given as text beside the member pointers, so renaming a member
 * leaves the described name as it was, and a new member is described only once it gets a line of
 * its own. One component also offers a message, which dumps its object's mesh to the engine log.
 */
#include "scene/maps/editor_markers.h"

#include "base/format.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow::Editor::DungeonEditor {

Description<Runtime::TrapInfo> Runtime::TrapInfo::Describe() {
    return Engine::Declare<TrapInfo, Component>("Quarlow.Editor.DungeonEditor.Runtime.TrapInfo")
        .Field("trapID", &TrapInfo::trapID_)
        .Field("typeID", &TrapInfo::typeID_);
}

namespace BuildTags {

Description<GroundQuad> GroundQuad::Describe() {
    return Engine::Declare<GroundQuad, Component>("Quarlow.Editor.DungeonEditor.BuildTags.GroundQuad");
}

Description<GroundNotQuadLarge> GroundNotQuadLarge::Describe() {
    return Engine::Declare<GroundNotQuadLarge, Component>(
               "Quarlow.Editor.DungeonEditor.BuildTags.GroundNotQuadLarge")
        .Field("rowCount", &GroundNotQuadLarge::rowCount)
        .Field("colCount", &GroundNotQuadLarge::colCount);
}

Description<GroundNotQuad> GroundNotQuad::Describe() {
    return Engine::Declare<GroundNotQuad, Component>("Quarlow.Editor.DungeonEditor.BuildTags.GroundNotQuad")
        .OnePerObject()
        .Message("Debug Vertex Info", &GroundNotQuad::DebugVertexInfo);
}

void GroundNotQuad::DebugVertexInfo() const {
    const Engine::Mesh& mesh = *Owner().GetComponent<Engine::MeshFilter>()->sharedMesh;
    std::string all;
    std::string special = "special vertex :\n";
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // A mesh without vertex colours counts as white throughout, so the second log entry then
        // holds its heading alone.
        const Color color = mesh.Colors().empty() ? Color::White() : mesh.Colors()[i];
        const std::string line = Format("pos : {0} color : {1} \n", mesh.Vertices()[i], color);
        all += line;
        // One channel below 1 is enough, alpha included: (1, 1, 1, 0.5) is listed.
        if (color.r < 1 || color.g < 1 || color.b < 1 || color.a < 1) {
            special += line;
        }
    }
    Engine::EngineLog::Log(all + "\n");
    Engine::EngineLog::Log(special);
}

} // namespace BuildTags
} // namespace Quarlow::Editor::DungeonEditor
