#pragma once

#include "ui/content/content_host.h"
#include "ui/figures/ui_live2d.h"

namespace Quarlow::UI::Live2D {

/// Hosts figures. Their handles are counted through all hosts.
class Live2DLoaderBehaviour final : public ContentHost {
public:
    static Description<Live2DLoaderBehaviour> Describe();

    /// The handle is good even if the template is missing; the figure then stays empty.
    ContentHandle Load(std::string assetBundle, std::string assetName, float scale, bool isAsync);
    Ref<UILive2D> GetUILive2D(ContentHandle l2dHandle) const { return FindPiece<UILive2D>(l2dHandle); }

    /// Those of the figure. For an unknown handle they do nothing, or give 0.
    void EnableClick(ContentHandle l2dHandle, int raycastHitLength);
    int GetClickInfo(ContentHandle l2dHandle, const Ray& ray);
    void DisableClick(ContentHandle l2dHandle);

    /// A change tints the figures that are there late in that frame.
    Color color = Color::White();

private:
    void Adopt(SceneObject& child) override;
    void OnLateFrame() override;

    Color lastColor_ = Color::White();
};

} // namespace Quarlow::UI::Live2D
