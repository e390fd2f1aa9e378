/*
 * Reads and writes a package's version record. Loading takes the mandatory keys first and raises
 * if one is missing, then fills the optional parts that are present. Names are matched exactly
 * here, except inside the "small" part, whose keys may differ in letter case. Writing leaves out
 * optional parts that carry nothing, so a record read back can have an absent part where it had an
 * empty one.
 */
#include "content/fs/meta/version_meta.h"

#include "base/format.h"
#include "content/fs/meta/meta_fields.h"
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "mirvfs/paths.h"

namespace Quarlow::FileSystem::Overlay {
namespace {

using namespace MetaFields;

VersionMeta::SubResources ReadSubResources(const Json& object) {
    VersionMeta::SubResources subResources;
    for (const auto& entry : AsObject(object).items()) {
        // A refused name costs only its own entry, and the rest of the record still loads.
        if (!Mirvfs::IsPlainName(entry.key())) {
            Log::LogErrorFormat("VersionMeta", "Refused the package name {0:q}", entry.key());
        } else if (entry.value().is_object()) {
            subResources.Add(entry.key(), VersionMetaSubResourceInfo::LoadFromJson(entry.value()));
        }
    }
    return subResources;
}

} // namespace

VersionMetaSubResourceInfo VersionMetaSubResourceInfo::LoadFromJson(const Json& object) {
    VersionMetaSubResourceInfo info;
    // Both keys must exist, and a missing one fails the whole version record, not just this
    // package.
    Convert(Required(object, "require"), info.require);
    Convert(Required(object, "versionserver"), info.versionServer);
    return info;
}

Json VersionMetaSubResourceInfo::ToJObject() const {
    return {{"require", require}, {"versionserver", versionServer}};
}

VersionMetaSmallInfo VersionMetaSmallInfo::LoadFromJson(const Json& object) {
    VersionMetaSmallInfo info;
    ReadLoose(object, "packagesize", info.packageSize);
    ReadLoose(object, "packageadler", info.packageAdler);
    ReadLoose(object, "packagecrc", info.packageCrc);
    ReadLoose(object, "packagename", info.packageName);
    return info;
}

Json VersionMetaSmallInfo::ToJObject() const {
    return {{"packagesize", packageSize},
            {"packageadler", packageAdler},
            {"packagecrc", packageCrc},
            {"packagename", TextOrNull(packageName)}};
}

std::shared_ptr<VersionMeta> VersionMeta::LoadFromJson(const Json& object) {
    if (object.is_null()) {
        return nullptr;
    }
    auto record = std::make_shared<VersionMeta>();
    // A null passes `Required`, but then `Convert` decides: the name becomes empty and a server
    // list becomes empty, while a null version number raises.
    Convert(Required(object, "name"), record->name_);
    Convert(Required(object, "version"), record->version_);
    Convert(Required(object, "fromversion"), record->fromVersion_);
    Convert(Required(object, "versionserver"), record->versionServer_);
    Convert(Required(object, "downloadserver"), record->downloadServer_);
    if (const Json* relocate = FindExact(object, "relocate")) {
        // `emplace` makes the list present before it is filled, so an empty array in the JSON
        // gives a present but empty list.
        Convert(*relocate, record->relocate_.emplace());
    }
    if (const Json* subResource = FindExact(object, "subresource")) {
        record->subResource_ = ReadSubResources(*subResource);
    }
    if (const Json* small = FindExact(object, "small")) {
        record->small_ = VersionMetaSmallInfo::LoadFromJson(*small);
    }
    if (const Json* cleanExternal = FindExact(object, "cleanexternal")) {
        Convert(*cleanExternal, record->cleanExternal_);
    }
    return record;
}

Json VersionMeta::ToJObject() const {
    Json object = {{"name", name_},
                   {"version", version_},
                   {"fromversion", fromVersion_},
                   {"versionserver", versionServer_},
                   {"downloadserver", downloadServer_}};
    if (relocate_ && !relocate_->empty()) {
        object["relocate"] = *relocate_;
    }
    if (subResource_) {
        for (const auto& [name, info] : *subResource_) {
            // The "subresource" object comes into being with its first entry, so an empty map
            // writes no key.
            object["subresource"][name] = info.ToJObject();
        }
    }
    // A size of 0 counts as no small package, and its other fields are then not written either.
    if (small_ && small_->packageSize > 0) {
        object["small"] = small_->ToJObject();
    }
    object["cleanexternal"] = cleanExternal_;
    return object;
}

std::string VersionMeta::GetVersionString() const {
    // The first number is not cut to two digits: 12345678 gives "12.34.56" and 123456789 gives
    // "123.45.67".
    return Format("{0}.{1}.{2}", version_ / 1'000'000, version_ / 10'000 % 100, version_ / 100 % 100);
}

} // namespace Quarlow::FileSystem::Overlay
