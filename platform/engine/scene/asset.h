#pragma once

#include "engine/scene/type_info.h"

namespace Engine {

/// Shared data that lies in no scene: a texture, a material, a clip. It lives while an `AssetRef` holds it.
class Asset : public Object {
public:
    static Description<Asset> Describe();

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        Renamed();
    }

    /// The memory that it holds besides itself, such as a texture's pixels, where that may be much. Scripts'
    /// collector counts it for an asset that a script alone holds, and so keeps pace with a script that makes
    /// one every frame.
    virtual std::size_t HeldBytes() const { return 0; }

protected:
    void Dispose() override;
    /// After each `SetName`, for an asset that others find by its name.
    virtual void Renamed() {}

private:
    void OnUnheld() override;

    std::string name_;
};

template <std::derived_from<Asset> T, class... Arguments>
AssetRef<T> MakeAsset(Arguments&&... arguments) {
    auto asset = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return Ref<T>::FromId(ObjectTable::Add(std::move(asset), TypeOf<T>()).Id());
}

/// Raises `ArgumentError` unless the type is an asset that can be made from nothing.
AssetRef<Asset> MakeAsset(const TypeInfo& type);

} // namespace Engine
