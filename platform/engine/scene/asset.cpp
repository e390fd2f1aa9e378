/*
 * Ends an asset's life once nothing holds it, and makes assets from a type known only at run time.
 */
#include "engine/scene/asset.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<Asset> Asset::Describe() {
    return Declare<Asset, Object>("Engine.Asset");
}

void Asset::Dispose() {
    ObjectTable::Retire(*this);
}

void Asset::OnUnheld() {
    DestroyImmediate(this);
}

AssetRef<Asset> MakeAsset(const TypeInfo& type) {
    // Both checks come before `construct` is called, as it may be empty.
    if (!type.IsA(TypeOf<Asset>()) || !type.construct) {
        throw ArgumentError(Format("{0} is no asset that can be made", type.name));
    }
    return Ref<Asset>::FromId(ObjectTable::Add(type.construct(), type).Id());
}

} // namespace Engine
