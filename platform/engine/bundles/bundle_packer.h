#pragma once

#include "base/zip/zip_writer.h"

#include <set>
#include <vector>

namespace Engine {

/// Packs bundles and their manifest; see docs/content/bundles.md. It needs no running engine. The same files
/// give the same bytes.
class BundlePacker {
public:
    /// Raises for a name that no bundle or file may have, a path added twice, or content that is not JSON.
    void Add(const std::string& bundle, const std::string& path, std::string bytes);
    /// Adds every bundle in and below the folder.
    void AddFolder(const std::filesystem::path& source);

    /// One line for each "@bundle:asset" whose bundle was not added.
    std::vector<std::string> Warnings() const;
    /// Writes each bundle under its name, and the manifest. Other files in the folder stay.
    void Write(const std::filesystem::path& folder) const;
    /// The paths in the folder of the files that `Write` writes.
    std::vector<std::string> FileNames() const;

private:
    struct Source {
        Base::ZipWriter archive;
        /// What stands before the colon in any text of its content, since an address need not start with "@".
        std::set<std::string> prefixes;
        /// Those of texts that do.
        std::set<std::string> markedPrefixes;
    };

    Source& SourceOf(const std::string& bundle);
    void AddBundlesBelow(const std::filesystem::path& folder, const std::string& prefix);
    void AddBundleFiles(const std::filesystem::path& folder, const std::string& bundle,
                        const std::string& prefix);
    /// Of each bundle, every other that it needs, directly or not.
    std::string ManifestText() const;

    std::map<std::string, Source> sources_;
};

} // namespace Engine
