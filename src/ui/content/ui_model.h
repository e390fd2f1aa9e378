#pragma once

#include "ui/content/content_host.h"
#include "ui/content/leased_content.h"

namespace Quarlow {

/// A 3D model among the UI. On an inactive host its load waits.
class UIModel final : public LeasedContent {
public:
    static Description<UIModel> Describe();

private:
    bool LoadsOnlyWhenActive() const override { return true; }
    void OnPlaced(SceneObject& copy) override;
};

class UIModelLoaderBehaviour final : public ContentHost {
public:
    static Description<UIModelLoaderBehaviour> Describe();

    ContentHandle Load(std::string assetBundle, std::string assetName, bool isAsync);
    Ref<UIModel> GetUIModel(ContentHandle handle) const { return FindPiece<UIModel>(handle); }

private:
    void Adopt(SceneObject& child) override;
};

} // namespace Quarlow
