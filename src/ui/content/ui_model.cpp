/*
 * Gives models a place in the UI's sorting by two routes: OnPlaced joins the piece's own object,
 * not the copy it is handed, and Adopt joins a child that the host is given. Load returns the
 * handle that GetUIModel takes.
 */
#include "ui/content/ui_model.h"

#include "engine/scene/declaration.h"
#include "ui/manager/renderer_auto_sort.h"

namespace Quarlow {

Description<UIModel> UIModel::Describe() {
    return Engine::Declare<UIModel, LeasedContent>("Quarlow.UIModel");
}

void UIModel::OnPlaced(SceneObject& /*copy*/) {
    JoinSorting<UIModelAutoSort>(Owner());
}

Description<UIModelLoaderBehaviour> UIModelLoaderBehaviour::Describe() {
    return Engine::Declare<UIModelLoaderBehaviour, ContentHost>("Quarlow.UIModelLoaderBehaviour");
}

ContentHandle UIModelLoaderBehaviour::Load(std::string assetBundle, std::string assetName, bool isAsync) {
    return AddAndLoad<UIModel>("Model", {std::move(assetBundle), std::move(assetName), isAsync});
}

void UIModelLoaderBehaviour::Adopt(SceneObject& child) {
    JoinSorting<UIModelAutoSort>(child);
}

} // namespace Quarlow
