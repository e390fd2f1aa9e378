#pragma once

#include "base/ordered_table.h"
#include "base/zip/zip_reader.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/content/asset_library.h"

#include <unordered_map>

namespace Engine {

/// An open ZIP file of assets. Dropping the last pointer to it unloads it: everything that was loaded from it
/// is destroyed, and then its input is let go. Main thread only.
///
/// Damage, in the archive or in one of its files, is a load that gives nothing and says why in the engine
/// log. Asynchronous work is done at the start of the next frame, in the order of asking, so that runs
/// repeat.
class Bundle final : public AssetLibrary, public std::enable_shared_from_this<Bundle> {
public:
    /// Gives the bundle that an address "bundle:asset" means, or null, which leaves the referring field
    /// empty. Only the opener can tell, since one file may be open twice.
    using Finder = std::function<std::shared_ptr<Bundle>(std::string_view name)>;

    template <class Result>
    struct Operation : AsyncOperation {
        /// Set once done; empty after a failure.
        Result result;
    };
    using Opening = Operation<std::shared_ptr<Bundle>>;
    using Loading = Operation<AssetRef<Object>>;
    using LoadingAll = Operation<std::vector<AssetRef<Object>>>;

    static std::shared_ptr<Bundle> Open(const std::string& name, std::shared_ptr<Base::SeekableInput> input,
                                        Finder finder = {});
    static std::shared_ptr<Opening> OpenAsync(std::string name, std::shared_ptr<Base::SeekableInput> input,
                                              Finder finder = {});

    Bundle(const std::string& name, Base::ZipReader archive, Finder finder);
    ~Bundle() override;

    /// `Load` and `LoadAll`, except that they log where those raise.
    AssetRef<Object> TryLoad(std::string_view name, const TypeInfo& type);
    std::vector<AssetRef<Object>> TryLoadAll(const TypeInfo& type);
    /// The first of `TryLoadAll(type)` whose name is that, or null. The first such load indexes all their
    /// names, so that each later one costs its name alone until an asset that it found is gone.
    AssetRef<Object> TryLoadFirstNamed(std::string_view name, const TypeInfo& type);
    /// These do not keep the bundle open, and give nothing when it is gone by then.
    std::shared_ptr<Loading> LoadAsync(std::string name, const TypeInfo& type);
    std::shared_ptr<LoadingAll> LoadAllAsync(const TypeInfo& type);
    std::shared_ptr<Loading> LoadFirstNamedAsync(std::string name, const TypeInfo& type);

private:
    struct NameIndex {
        bool built = false;
        std::unordered_map<std::string, Ref<Object>, Base::KeyHash<std::string>, std::equal_to<>> first;
    };

    std::string ReadBytes(const std::string& path, const AssetImporter& importer) override;
    AssetRef<Object> ResolveForeign(std::string_view library, std::string_view name,
                                    const TypeInfo& type) override;

    std::string name_;
    Base::ZipReader archive_;
    Finder finder_;
    /// For each type that was asked for by name.
    std::unordered_map<const TypeInfo*, NameIndex> firstByName_;
};

} // namespace Engine
