/*
 * Creates figures as pieces of a content host and passes calls on to them by handle. `Load` makes
 * the piece, scales it and starts its loading; the click methods look the figure up and do nothing
 * if it is not found. A change of the host's colour is noticed once per late frame and handed to
 * the figures.
 */
#include "ui/figures/live2d_loader_behaviour.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "ui/figures/ui_live2d_auto_sort.h"

namespace Quarlow::UI::Live2D {
namespace {

// Shared by all hosts and raised before use, so the first handle is 1 and 0 is never given out by
// `Load`.
ContentHandle lastHandle = 0;

} // namespace

Description<Live2DLoaderBehaviour> Live2DLoaderBehaviour::Describe() {
    return Engine::Declare<Live2DLoaderBehaviour, ContentHost>("Quarlow.UI.Live2D.Live2DLoaderBehaviour")
        .Field("color", &Live2DLoaderBehaviour::color);
}

ContentHandle Live2DLoaderBehaviour::Load(std::string assetBundle, std::string assetName, float scale,
                                          bool isAsync) {
    const ContentHandle handle = ++lastHandle;
    UILive2D& figure = AddPiece<UILive2D>(handle, "Live2D");
    // Only width and height are scaled; depth stays at 1.
    figure.GetTransform().SetLocalScale({scale, scale, 1});
    figure.Load({std::move(assetBundle), std::move(assetName), isAsync});
    return handle;
}

void Live2DLoaderBehaviour::EnableClick(ContentHandle l2dHandle, int raycastHitLength) {
    if (const auto figure = GetUILive2D(l2dHandle)) {
        figure->EnableClick(raycastHitLength);
    }
}

int Live2DLoaderBehaviour::GetClickInfo(ContentHandle l2dHandle, const Ray& ray) {
    const auto figure = GetUILive2D(l2dHandle);
    return figure ? figure->GetClickInfo(ray) : 0;
}

void Live2DLoaderBehaviour::DisableClick(ContentHandle l2dHandle) {
    if (const auto figure = GetUILive2D(l2dHandle)) {
        figure->DisableClick();
    }
}

void Live2DLoaderBehaviour::Adopt(SceneObject& child) {
    JoinSorting<UILive2DAutoSort>(child);
}

void Live2DLoaderBehaviour::OnLateFrame() {
    // Comparing with the last colour passed on keeps a tint set on a single figure from being
    // overwritten every frame.
    if (color == lastColor_) {
        return;
    }
    lastColor_ = color;
    for (const auto& [handle, piece] : pieces_) {
        if (const auto figure = piece.As<UILive2D>()) {
            figure->SetColorTint(color);
        }
    }
}

} // namespace Quarlow::UI::Live2D
