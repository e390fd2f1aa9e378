#include "engine/scene/content/asset_library.h"

#include "base/files.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/scene/content/asset_importer.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/system/package_file.h"

#include <algorithm>

namespace Engine {
namespace {

bool MayYield(const AssetImporter& importer, const TypeInfo& type) {
    return std::ranges::any_of(importer.yields,
                               [&](TypeInfo::Getter made) { return made().IsA(type) || type.IsA(made()); });
}

std::string_view Stem(std::string_view path, const AssetImporter& importer) {
    return path.substr(0, path.size() - importer.suffix.size());
}

/// Every entry in and below the folder but the folders, and those too whose names are of a known kind, so
/// that whatever stands in a content file's place, a pipe or a device or a folder, is named when it is read
/// rather than passed over. The other folders are walked.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> paths;
    if (!std::filesystem::is_directory(folder)) {
        return paths;
    }
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        std::error_code unreachable;
        const bool isFolder = entry->is_directory(unreachable);
        if (isFolder && AssetImporters::Find(entry->path().filename().native()) == nullptr) {
            continue;
        }
        if (isFolder) {
            entry.disable_recursion_pending();
        }
        paths.push_back(entry->path().lexically_relative(folder).generic_string());
    }
    return paths;
}

} // namespace

AssetLibrary::AssetLibrary(std::string label, std::vector<std::string> paths) : label_(std::move(label)) {
    std::ranges::sort(paths);
    for (const std::string& path : paths) {
        if (const AssetImporter* importer = AssetImporters::Find(path)) {
            const std::string_view stem = Stem(path, *importer);
            filesByName_.emplace(stem, files_.size());
            files_.push_back({path, std::string(stem.substr(stem.rfind('/') + 1)), importer});
        }
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i].path.find('/') != std::string::npos) {
            filesByName_.emplace(files_[i].name, i);
        }
    }
}

AssetLibrary::~AssetLibrary() {
    UnloadAll();
}

AssetRef<Object> AssetLibrary::Load(std::string_view name, const TypeInfo& type) {
    const std::size_t hash = filesByName_.contains(name) ? std::string_view::npos : name.rfind('#');
    const std::optional<std::string_view> part =
        hash == std::string_view::npos ? std::nullopt : std::optional(name.substr(hash + 1));
    const auto [first, last] = filesByName_.equal_range(name.substr(0, hash));
    for (auto entry = first; entry != last; ++entry) {
        if (AssetRef<Object> product = FirstProduct(files_[entry->second], type, part)) {
            return product;
        }
    }
    return nullptr;
}

std::vector<AssetRef<Object>> AssetLibrary::LoadAll(const TypeInfo& type, std::string_view folder) {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<AssetRef<Object>> all;
    for (File& file : files_) {
        if (file.path.starts_with(prefix)) {
            std::ranges::move(ProductsOf(file, type), std::back_inserter(all));
        }
    }
    return all;
}

void AssetLibrary::Unload(Ref<Object> asset) {
    if (File* file = FileOf(asset)) {
        Discard(*file);
    }
}

std::string AssetLibrary::PathOf(Ref<Object> asset) {
    const File* file = FileOf(asset);
    return file != nullptr ? label_ + file->path : std::string();
}

void AssetLibrary::UnloadAll() {
    for (File& file : files_) {
        Discard(file);
    }
}

AssetRef<Object> AssetLibrary::Resolve(std::string_view address, const TypeInfo& type) {
    AssetRef<Object> found;
    if (const std::size_t colon = address.find(':'); colon == std::string_view::npos) {
        found = Load(address, type);
    } else if (address.substr(0, colon) == kBuiltInLibrary) {
        found = Resources::Load(address.substr(colon + 1), type);
    } else {
        return ResolveForeign(address.substr(0, colon), address.substr(colon + 1), type);
    }
    if (!found) {
        throw KeyNotFound(Format("no {0} named {1:q}", type.name, address));
    }
    return found;
}

AssetRef<Object> AssetLibrary::ResolveForeign(std::string_view library, std::string_view, const TypeInfo&) {
    throw KeyNotFound(Format("no library named {0:q}", library));
}

AssetLibrary::File* AssetLibrary::FileOf(Ref<Object> asset) {
    const auto made = [&](const File& file) {
        return std::ranges::find(file.products, asset, &AssetRef<Object>::Weak) != file.products.end();
    };
    const auto found = std::ranges::find_if(files_, made);
    return found != files_.end() ? &*found : nullptr;
}

bool AssetLibrary::Prepare(File& file, const TypeInfo& type) {
    if (!MayYield(*file.importer, type)) {
        return false;
    }
    while (file.livingFrom < file.products.size() && !file.products[file.livingFrom]) {
        ++file.livingFrom;
    }
    if (file.livingFrom == file.products.size() && !file.importing) {
        Discard(file);
        Import(file);
    }
    return true;
}

AssetRef<Object> AssetLibrary::FirstProduct(File& file, const TypeInfo& type,
                                            std::optional<std::string_view> name) {
    if (!Prepare(file, type)) {
        return nullptr;
    }
    const auto fits = [&](std::size_t position) {
        const AssetRef<Object>& product = file.products[position];
        return product && product->Type().IsA(type) && (!name || product->Name() == *name);
    };
    if (!name) {
        for (std::size_t position = file.livingFrom; position < file.products.size(); ++position) {
            if (fits(position)) {
                return file.products[position];
            }
        }
        return nullptr;
    }
    // While the file imports, its products are still being made and named.
    for (; !file.importing && file.named < file.products.size(); ++file.named) {
        if (const AssetRef<Object>& product = file.products[file.named]) {
            file.byName[product->Name()].push_back(file.named);
        }
    }
    if (const auto namesakes = file.byName.find(*name); namesakes != file.byName.end()) {
        for (const std::size_t position : namesakes->second) {
            if (fits(position)) {
                return file.products[position];
            }
        }
    }
    for (std::size_t position = file.named; position < file.products.size(); ++position) {
        if (fits(position)) {
            return file.products[position];
        }
    }
    return nullptr;
}

std::vector<AssetRef<Object>> AssetLibrary::ProductsOf(File& file, const TypeInfo& type) {
    std::vector<AssetRef<Object>> matches;
    if (!Prepare(file, type)) {
        return matches;
    }
    std::ranges::copy_if(file.products, std::back_inserter(matches), [&](const AssetRef<Object>& product) {
        return product && product->Type().IsA(type);
    });
    return matches;
}

void AssetLibrary::Import(File& file) {
    AssetImport import{label_ + file.path, file.name, ReadBytes(file.path, *file.importer), *this,
                       file.products};
    file.importing = true;
    const ScopeExit end([&] { file.importing = false; });
    ScopeExit discard([&] { Discard(file); });
    try {
        file.importer->import(import);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& exception) {
        throw ContentError(import.file + ": " + DescribeException(exception));
    }
    discard.Dismiss();
}

void AssetLibrary::Discard(File& file) {
    file.byName.clear();
    file.named = 0;
    file.livingFrom = 0;
    for (const AssetRef<Object>& product : std::exchange(file.products, {})) {
        DestroyImmediate(product);
    }
}

FolderLibrary::FolderLibrary(const std::filesystem::path& folder)
    : AssetLibrary((folder / "").string(), FilesBelow(folder)), folder_(folder) {}

std::string FolderLibrary::ReadBytes(const std::string& path, const AssetImporter& importer) {
    return ReadPackageFile(folder_ / path, importer.packageLimit);
}

} // namespace Engine
