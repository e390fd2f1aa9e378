#pragma once

#include "core/vocabulary.h"

#include <memory>
#include <string>

namespace Engine {
class Bundle;
}

namespace Quarlow::Assets {

enum class TaskStatus { None, Pending, Loading, Finished, Failed };

/// The loader's record of one bundle. Tasks share it, so it may outlive its place in the table.
class MirvAssetBundle {
public:
    explicit MirvAssetBundle(std::string name) : assetBundleName_(std::move(name)) {}

    const std::string& AssetBundleName() const { return assetBundleName_; }
    /// Null until loaded, and again after `Destroy`.
    const std::shared_ptr<Engine::Bundle>& AssetBundle() const { return assetBundle_; }
    TaskStatus Status() const { return status_; }
    /// Whether its load has ended, well or badly. That is final.
    bool IsSettled() const { return status_ == TaskStatus::Finished || status_ == TaskStatus::Failed; }
    int RefCount() const { return refCount_; }

    void BeginLoading() { status_ = TaskStatus::Loading; }
    /// Ends the load; null makes it a failed one.
    void SetAssetBundle(std::shared_ptr<Engine::Bundle> bundle) {
        status_ = bundle ? TaskStatus::Finished : TaskStatus::Failed;
        assetBundle_ = std::move(bundle);
    }
    /// Destroys everything that was loaded from the bundle, and closes its stream.
    void Destroy() { assetBundle_.reset(); }

private:
    friend class BundleClaim;

    void IncreaseRefCount() { ++refCount_; }
    void DecreaseRefCount() { --refCount_; }

    std::string assetBundleName_;
    std::shared_ptr<Engine::Bundle> assetBundle_;
    int refCount_ = 0;
    TaskStatus status_ = TaskStatus::None;
};

} // namespace Quarlow::Assets
