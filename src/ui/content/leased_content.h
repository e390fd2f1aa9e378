#pragma once

#include "assets/loader/asset_lease.h"
#include "ui/content/hosted_content.h"

namespace Quarlow {

/// Content with a loader handle of its own, which it gives back when it is destroyed, woken or not.
class LeasedContent : public HostedContent {
public:
    static Description<LeasedContent> Describe();

protected:
    /// Not called for a missing template, which leaves the holder empty.
    virtual void OnPlaced(SceneObject& copy) = 0;

private:
    void Fetch(const ContentRequest& request) final;
    void OnDestroy() final { loadHandler_.Reset(); }

    void HandleLoadAssetCallBack(Ref<SceneObject> source);

    Assets::AssetLease loadHandler_;
};

} // namespace Quarlow
