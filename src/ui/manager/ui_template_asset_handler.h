#pragma once

#include "assets/loader/asset_lease.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Keeps the bundles of a window's template loaded for as long as the window lives, woken or not.
class UITemplateAssetHandler : public Component {
public:
    static Description<UITemplateAssetHandler> Describe();

    /// -1 for none, as in a copy of the window.
    Assets::LoadHandle Handler() const { return handler_.Handle(); }
    void SetHandler(Assets::AssetLease handler) { handler_ = std::move(handler); }

private:
    void OnDestroy() override { handler_.Reset(); }

    Assets::AssetLease handler_;
};

} // namespace Quarlow
