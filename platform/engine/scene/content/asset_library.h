#pragma once

#include "engine/scene/content/asset_resolver.h"
#include "engine/scene/type_info.h"

#include "base/ordered_table.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace Engine {

struct AssetImporter;

/// What an address calls the built-in resources.
inline constexpr std::string_view kBuiltInLibrary = "builtin";

/// A set of content files, each imported when first asked for. The library owns what it imported, and
/// destroys it when it goes. Subclasses say where the bytes come from. Main thread only.
///
/// An asset's name is its file's path without the suffix ("ui/dialog"), or only the last part of that
/// ("dialog"). "name#part" picks one of the several assets of a file by its own name.
class AssetLibrary : public AssetResolver {
public:
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;
    ~AssetLibrary() override;

    /// Null when no file of that name gives that type. A template is a `SceneObject`. Raises for a broken
    /// file, and then keeps nothing of it.
    AssetRef<Object> Load(std::string_view name, const TypeInfo& type);
    template <class T>
    AssetRef<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }
    /// In the order of the files' paths; with a folder, only those in and below it.
    std::vector<AssetRef<Object>> LoadAll(const TypeInfo& type, std::string_view folder = {});

    /// Destroys everything that came from the asset's file; the next load imports it again.
    void Unload(Ref<Object> asset);
    /// The path of the file that made the asset, as errors name it; empty for another.
    std::string PathOf(Ref<Object> asset);
    void UnloadAll();

    /// An address is a name in this library, "builtin:name" for a built-in resource, or "library:name".
    AssetRef<Object> Resolve(std::string_view address, const TypeInfo& type) final;

protected:
    /// `label` goes before each path in errors. Paths use "/"; those of no known kind are ignored.
    AssetLibrary(std::string label, std::vector<std::string> paths);

    /// Raises when the file cannot be read. The importer is the one of its kind.
    virtual std::string ReadBytes(const std::string& path, const AssetImporter& importer) = 0;
    /// Answers for "library:name", under the rules of `Resolve`. Raises unless overridden.
    virtual AssetRef<Object> ResolveForeign(std::string_view library, std::string_view name,
                                            const TypeInfo& type);

private:
    struct File {
        std::string path;
        /// Without folders and suffix.
        std::string name;
        const AssetImporter* importer = nullptr;
        /// In the order made; one that died stays until the file is imported again.
        std::vector<AssetRef<Object>> products;
        /// The positions in `products` of each name, for the products before `named`.
        std::unordered_map<std::string, std::vector<std::size_t>, Base::KeyHash<std::string>, std::equal_to<>>
            byName;
        std::size_t named = 0;
        /// No product before this one lives.
        std::size_t livingFrom = 0;
        bool importing = false;
    };

    /// The file that made the asset, or null.
    File* FileOf(Ref<Object> asset);
    /// Imports the file again once none of its products lives. False when it cannot make that type.
    bool Prepare(File& file, const TypeInfo& type);
    /// The file's first living product of that type, of that name if one is given, or null. It costs what
    /// the products of that name do, not all of the file's.
    AssetRef<Object> FirstProduct(File& file, const TypeInfo& type, std::optional<std::string_view> name);
    /// The file's living products of that type.
    std::vector<AssetRef<Object>> ProductsOf(File& file, const TypeInfo& type);
    void Import(File& file);
    static void Discard(File& file);

    std::string label_;
    std::vector<File> files_;
    /// Indices into `files_`; under one name, whole paths come before last parts.
    std::multimap<std::string, std::size_t, std::less<>> filesByName_;
};

/// The files in and below a folder, such as the application package's resources: each read as
/// `ReadPackageFile` reads, up to its importer's `packageLimit`. One that does not exist is empty.
class FolderLibrary final : public AssetLibrary {
public:
    explicit FolderLibrary(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::string ReadBytes(const std::string& path, const AssetImporter& importer) override;

    std::filesystem::path folder_;
};

} // namespace Engine
