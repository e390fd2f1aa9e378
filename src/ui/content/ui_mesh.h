#pragma once

#include "ui/content/content_host.h"
#include "ui/content/leased_content.h"

namespace Quarlow {

/// A mesh among the UI. It loads at once, also on an inactive host.
class UIMesh final : public LeasedContent {
public:
    static Description<UIMesh> Describe();

private:
    void OnPlaced(SceneObject& copy) override;
};

class UIMeshLoaderBehaviour final : public ContentHost {
public:
    static Description<UIMeshLoaderBehaviour> Describe();

    ContentHandle Load(std::string assetBundle, std::string assetName, bool isAsync);
    Ref<UIMesh> GetUIMesh(ContentHandle handle) const { return FindPiece<UIMesh>(handle); }

private:
    void Adopt(SceneObject& child) override;
};

} // namespace Quarlow
