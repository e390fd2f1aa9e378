/*
 * Brings meshes into the sorting: a loaded one once its copy is placed, and a child that is
 * already there when the host wakes.
 */
#include "ui/content/ui_mesh.h"

#include "engine/scene/declaration.h"
#include "ui/manager/renderer_auto_sort.h"

namespace Quarlow {

Description<UIMesh> UIMesh::Describe() {
    return Engine::Declare<UIMesh, LeasedContent>("Quarlow.UIMesh");
}

// The sorter sits on the holder and finds the copy below it, so the parameter is not needed.
void UIMesh::OnPlaced(SceneObject& /*copy*/) {
    JoinSorting<UIMeshAutoSort>(Owner());
}

Description<UIMeshLoaderBehaviour> UIMeshLoaderBehaviour::Describe() {
    return Engine::Declare<UIMeshLoaderBehaviour, ContentHost>("Quarlow.UIMeshLoaderBehaviour");
}

ContentHandle UIMeshLoaderBehaviour::Load(std::string assetBundle, std::string assetName, bool isAsync) {
    return AddAndLoad<UIMesh>("Mesh", {std::move(assetBundle), std::move(assetName), isAsync});
}

// An adopted mesh is not entered in `pieces_`, so no handle leads to it.
void UIMeshLoaderBehaviour::Adopt(SceneObject& child) {
    JoinSorting<UIMeshAutoSort>(child);
}

} // namespace Quarlow
