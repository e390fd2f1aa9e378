#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/system/package_file.h"

namespace Engine {

class AssetResolver;

/// One file on its way to becoming assets.
struct AssetImport {
    /// Names the file in errors.
    std::string file;
    /// The file's name without folders and suffix.
    std::string name;
    std::string bytes;
    AssetResolver& assets;
    std::vector<AssetRef<Object>>& products;

    /// Hands over an asset, which gets the file's name unless it has one, or the root of a template. Add it
    /// before reading its fields, so that files may refer to each other.
    void Add(AssetRef<Object> product);
};

/// Turns the files of one kind into assets.
struct AssetImporter {
    /// The end of the file's name: ".png", ".material.json". The longest that matches wins.
    std::string suffix;
    /// What it can make. A file is left unread when none of these can be the type asked for.
    std::vector<TypeInfo::Getter> yields;
    /// Raises for a broken file.
    std::function<void(AssetImport&)> import;
    /// The most bytes that a file of this kind may hold among the application package's resources.
    std::uint64_t packageLimit = kPackageFileLimit;
};

/// Knows scenes, templates, data assets, fonts and texts from the start. Main thread only.
class AssetImporters {
public:
    /// Replaces the importer of the same suffix. Libraries that are already open keep their list of files.
    static void Add(AssetImporter importer);
    /// Adds an importer for JSON files that hold the saved fields of a `T`, or of the subclass in "$type".
    template <std::derived_from<Asset> T>
    static void AddJson(std::string suffix) {
        AddJson(std::move(suffix), &TypeOf<T>);
    }
    static void AddJson(std::string suffix, TypeInfo::Getter type);

    /// Null for a file of no known kind. The importer lives as long as the program.
    static const AssetImporter* Find(std::string_view path);
};

} // namespace Engine
