/*
 * Turns folders of assets, or bytes handed over one file at a time, into one ZIP archive for each
 * bundle, plus a manifest archive of what each bundle needs. Every file lands in the source of its
 * bundle, which holds the archive and the address prefixes found in its JSON. Prefixes are matched
 * with bundle names only when the warnings or the manifest are made, so bundles may be added in
 * any order, but all of them before that.
 */
#include "engine/bundles/bundle_packer.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "base/zip/zip_entry.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/scene/content/asset_library.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleSuffix = ".assetbundle";
constexpr std::string_view kMarkerFile = ".bundle";

// Names that start with a dot are left out, so the marker file is neither packed nor counted as
// content. The order is whatever the file system gives.
std::vector<fs::directory_entry> VisibleEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().native().starts_with('.')) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// One visible file directly inside is enough: "ui/icons/a.png" makes "ui/icons" a bundle, while
// "ui", with nothing but folders in it, is searched further. The suffix or the marker is needed
// for a bundle whose files all lie in subfolders.
bool IsBundleFolder(const fs::path& folder) {
    const auto isFile = [](const fs::directory_entry& entry) { return !entry.is_directory(); };
    return folder.extension() == kBundleSuffix || fs::exists(folder / kMarkerFile) ||
           std::ranges::any_of(VisibleEntries(folder), isFile);
}

/// "name.kind.json". A plain ".json" is a text, and refers to nothing.
bool MayHoldReferences(const fs::path& path) {
    // "hero.material.json" has the stem "hero.material", which still has an extension;
    // "notes.json" leaves "notes", which has none.
    return path.extension() == ".json" && path.stem().has_extension();
}

// Walks arrays and objects to every text inside them. A text that merely contains a colon counts
// too: "12:30" gives the prefix "12", which the manifest later drops because no bundle has that
// name.
void CollectPrefixes(const Json& value, std::set<std::string>& all, std::set<std::string>& marked) {
    if (value.is_structured()) {
        for (const Json& element : value) {
            CollectPrefixes(element, all, marked);
        }
    } else if (const auto* text = value.get_ptr<const std::string*>(); text && Contains(*text, ":")) {
        const bool isMarked = text->starts_with('@');
        // The flag counts as 0 or 1 here, to step over the "@": "@ui:button" has its colon at 3,
        // so two characters from 1 on give "ui". Without the mark, "ui:button" gives two
        // characters from 0 on, the same prefix.
        const std::string prefix = text->substr(isMarked, text->find(':') - isMarked);
        all.insert(prefix);
        if (isMarked) {
            marked.insert(prefix);
        }
    }
}

} // namespace

void BundlePacker::Add(const std::string& bundle, const std::string& path, std::string bytes) {
    Source& source = SourceOf(bundle);
    if (MayHoldReferences(path)) {
        try {
            CollectPrefixes(ParseJson(bytes), source.prefixes, source.markedPrefixes);
        } catch (const FormatError& error) {
            // The parser sees only the text, so the bundle and the path are put before its message
            // here.
            throw FormatError(Format("{0}/{1}: {2}", bundle, path, error.Message()));
        }
    }
    // The bytes are moved away, so this has to come after the scan for references.
    source.archive.Add(path, std::move(bytes));
}

void BundlePacker::AddFolder(const fs::path& source) {
    if (!fs::is_directory(source)) {
        throw IoError(Format("{0:q} is no folder", source));
    }
    // The source folder itself is no bundle, and its name is no part of any bundle's name.
    AddBundlesBelow(source, "");
}

std::vector<std::string> BundlePacker::Warnings() const {
    std::vector<std::string> warnings;
    for (const auto& [bundle, source] : sources_) {
        // Only marked prefixes are checked, since an unmarked text with a colon may be no address
        // at all.
        for (const std::string& other : source.markedPrefixes) {
            if (other != kBuiltInLibrary && !sources_.contains(other)) {
                warnings.push_back(Format("{0:q} refers to the unknown bundle {1:q}", bundle, other));
            }
        }
    }
    return warnings;
}

void BundlePacker::Write(const fs::path& folder) const {
    for (const auto& [bundle, source] : sources_) {
        source.archive.Write(folder / bundle);
    }
    ZipWriter manifest;
    manifest.Add(std::string(BundleManifest::kAssetName) + ".asset.json", ManifestText());
    // This name cannot clash with a bundle written above, because `SourceOf` refuses it.
    manifest.Write(folder / BundleManifest::kBundleName);
}

std::vector<std::string> BundlePacker::FileNames() const {
    std::vector<std::string> names;
    for (const auto& [bundle, source] : sources_) {
        names.push_back(bundle);
    }
    names.emplace_back(BundleManifest::kBundleName);
    return names;
}

std::string BundlePacker::ManifestText() const {
    // Bundles by number, in the order of their names, so that a sorted list of numbers is one of names.
    std::vector<const std::string*> names;
    // The keys are views of the names in `sources_`, which stay where they are while this runs.
    std::unordered_map<std::string_view, std::size_t> numbers;
    for (const auto& [bundle, source] : sources_) {
        numbers.emplace(bundle, names.size());
        names.push_back(&bundle);
    }
    std::vector<std::vector<std::size_t>> needs;
    for (const auto& [bundle, source] : sources_) {
        std::vector<std::size_t>& direct = needs.emplace_back();
        for (const std::string& other : source.prefixes) {
            // A prefix that names no added bundle, such as the built-in library's, is left out of
            // the manifest.
            if (const auto found = numbers.find(other); found != numbers.end()) {
                direct.push_back(found->second);
            }
        }
    }

    // Written as `DumpJson` would write the manifest's record with an indent of 1, without building it: its
    // lists of every indirect dependency are the square of a circle's length, and the text is all they cost.
    std::string text =
        "{\n \"$type\": " + DumpJson(std::string(TypeOf<BundleManifest>().name)) + ",\n \"dependencies\": ";
    text += names.empty() ? "{}" : "{";
    // Holds the last bundle whose search reached each one; the count of names stands for none.
    // Comparing with the current bundle spares clearing the marks for each search.
    std::vector<std::size_t> reachedBy(names.size(), names.size());
    for (std::size_t bundle = 0; bundle < names.size(); ++bundle) {
        std::vector<std::size_t> reached;
        // A bundle counts as reached from itself, so a circle does not list it. If a needs b, b
        // needs c and c needs a, the search from a finds b and c, and stops at a.
        reachedBy[bundle] = bundle;
        for (std::vector<std::size_t> open = {bundle}; !open.empty();) {
            const std::size_t next = open.back();
            open.pop_back();
            for (const std::size_t other : needs[next]) {
                if (reachedBy[other] != bundle) {
                    reachedBy[other] = bundle;
                    reached.push_back(other);
                    open.push_back(other);
                }
            }
        }
        std::ranges::sort(reached);
        text += bundle == 0 ? "\n  " : ",\n  ";
        text += DumpJson(*names[bundle]);
        text += reached.empty() ? ": []" : ": [";
        for (std::size_t i = 0; i < reached.size(); ++i) {
            text += i == 0 ? "\n   " : ",\n   ";
            text += DumpJson(*names[reached[i]]);
        }
        text += reached.empty() ? "" : "\n  ]";
    }
    // With no bundles the table was already closed as "{}", so only the outer brace is missing.
    return text + (names.empty() ? "\n}" : "\n }\n}");
}

// Both ways of adding come through here, and a bundle's entry is made at its first use. A colon
// would split an address in the wrong place. The manifest's name is refused as the first folder
// too, as in "resources/ui", since a file of that name is written there.
BundlePacker::Source& BundlePacker::SourceOf(const std::string& bundle) {
    if (!IsSafeEntryName(bundle) || Contains(bundle, ":") || bundle == kBuiltInLibrary ||
        bundle.substr(0, bundle.find('/')) == BundleManifest::kBundleName) {
        throw ArgumentError(Format("a bundle cannot be named {0:q}", bundle));
    }
    return sources_[bundle];
}

// Folder names are joined into the bundle's name, as in "ui/icons". A folder below with a visible
// file in it is itself a bundle, so the error can only concern a file directly in the source
// folder.
void BundlePacker::AddBundlesBelow(const fs::path& folder, const std::string& prefix) {
    for (const fs::directory_entry& entry : VisibleEntries(folder)) {
        const std::string name = prefix + entry.path().filename().string();
        if (!entry.is_directory()) {
            throw ArgumentError(Format("the file {0:q} lies in no bundle's folder", name));
        }
        if (IsBundleFolder(entry)) {
            AddBundleFiles(entry, name, "");
        } else {
            AddBundlesBelow(entry, name + '/');
        }
    }
}

void BundlePacker::AddBundleFiles(const fs::path& folder, const std::string& bundle,
                                  const std::string& prefix) {
    // Asked for before any file is seen, so a marked folder without files still becomes a bundle.
    Source& source = SourceOf(bundle);
    for (const fs::directory_entry& entry : VisibleEntries(folder)) {
        const std::string path = prefix + entry.path().filename().string();
        if (entry.is_directory()) {
            // Inside a bundle, folders only lengthen the path: "big/a.png" stays in this bundle,
            // even though "big" holds a file.
            AddBundleFiles(entry, bundle, path + '/');
        } else if (MayHoldReferences(path)) {
            // The content must be in memory to be searched for references; other files are handed
            // over by their path alone.
            Add(bundle, path, ReadFile(entry));
        } else {
            source.archive.AddFile(path, entry);
        }
    }
}

} // namespace Engine
