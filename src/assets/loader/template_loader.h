#pragma once

#include "assets/loader/asset_lease.h"
#include "engine/scene/component.h"

namespace Quarlow::Assets {

/// Keeps the bundles of an instance's template loaded for as long as the instance lives.
class TemplateLoader : public Component {
public:
    static Description<TemplateLoader> Describe();

    /// A new root object, or null when the template is missing. `loadHandler` needs no release by the caller.
    static Ref<SceneObject> LoadAndInstantiateTemplate(const std::string& assetBundle,
                                                       const std::string& assetName, LoadHandle& loadHandler);

private:
    void OnDestroy() override { loadHandler_.Reset(); }

    /// Not saved, so a copy of the instance holds nothing.
    AssetLease loadHandler_;
};

} // namespace Quarlow::Assets
