/*
 * Reads the per-application version entries from JSON and answers whether a running version is
 * below the one on offer. Loading turns each application's array into a list of entries, and the
 * two version checks pick one entry by identifier and medium. They then split both version texts
 * into numbers and compare those. Errors in a version text are thrown by the helpers and end in
 * the checks' catch blocks, so the helpers need not report them.
 */
#include "content/fs/meta/app_update_meta.h"

#include "base/parse.h"
#include "base/text.h"
#include "content/fs/meta/meta_fields.h"
#include "core/log/log.h"
#include "core/vocabulary.h"

#include <algorithm>

namespace Quarlow::FileSystem::Update {
namespace {

using namespace MetaFields;

constexpr std::string_view kTag = "AppUpdateMeta";

// Reading and writing both walk this table, so a key added here takes part in both. The keys are
// written in this spelling but matched without regard to letter case.
constexpr std::pair<const char*, std::optional<std::string> AppUpdateMetaDate::*> kEntryFields[] = {
    {"version", &AppUpdateMetaDate::version},   {"latestversion", &AppUpdateMetaDate::latestVersion},
    {"appurl", &AppUpdateMetaDate::appUrl},     {"packageurl", &AppUpdateMetaDate::packageUrl},
    {"sdkparam", &AppUpdateMetaDate::sdkParam}, {"media", &AppUpdateMetaDate::media},
};

// Raises when a part does not parse as a number, so call it where the error is caught.
std::vector<std::int32_t> NumbersOf(std::string_view version) {
    std::vector<std::int32_t> numbers;
    for (const std::string& part : Split(version, '.')) {
        numbers.push_back(Parse<std::int32_t>(part));
    }
    return numbers;
}

/// The shorter version is padded at the front, so that "1.3" is below "1.2.1". Published files rely on it.
bool IsBelow(std::string_view current, std::string_view offered) {
    std::vector<std::int32_t> ours = NumbersOf(current);
    std::vector<std::int32_t> theirs = NumbersOf(offered);
    const std::size_t length = std::max(ours.size(), theirs.size());
    ours.insert(ours.begin(), length - ours.size(), 0);
    theirs.insert(theirs.begin(), length - theirs.size(), 0);
    // Vectors compare from the front, number by number: "1.2.9" is below "1.2.10", which a
    // comparison of texts would get wrong. Equal versions give false.
    return ours < theirs;
}

const std::string& Present(const std::optional<std::string>& version) {
    if (!version) {
        throw NullReference("The entry names no version.");
    }
    return *version;
}

} // namespace

AppUpdateMetaDate AppUpdateMetaDate::LoadFromJson(const Json& object) {
    AppUpdateMetaDate entry;
    for (const auto& [key, field] : kEntryFields) {
        ReadLoose(object, key, entry.*field);
    }
    return entry;
}

Json AppUpdateMetaDate::ToJObject() const {
    Json object;
    for (const auto& [key, field] : kEntryFields) {
        // An absent text is written as null, which `ReadLoose` skips, so it is absent again after
        // reading back.
        object[key] = TextOrNull(this->*field);
    }
    return object;
}

std::shared_ptr<AppUpdateMeta> AppUpdateMeta::LoadFromJson(const Json& object) {
    if (object.is_null()) {
        return nullptr;
    }
    auto record = std::make_shared<AppUpdateMeta>();
    for (const auto& application : AsObject(object).items()) {
        // A null application is left out, while another value that is no array raises in
        // `ReadList`.
        if (!application.value().is_null()) {
            record->entries_.Add(application.key(), ReadList<AppUpdateMetaDate>(application.value()));
        }
    }
    return record;
}

const AppUpdateMetaDate* AppUpdateMeta::GetAppUpdateMetaDate(std::string_view identifier,
                                                             std::string_view media) const {
    if (const std::vector<AppUpdateMetaDate>* entries = entries_.Find(identifier)) {
        // The first pass looks for the medium itself, the second for entries without one. With the
        // media "" and "a" in the list, asking for "a" gives the second entry and asking for "b"
        // gives the first.
        for (const std::string_view wanted : {media, std::string_view()}) {
            for (const AppUpdateMetaDate& entry : *entries) {
                if (entry.media.value_or("") == wanted) {
                    // Points into `entries_`, so it must not outlive this record.
                    return &entry;
                }
            }
        }
    }
    return nullptr;
}

bool AppUpdateMeta::HasNewAppVersion(std::string_view identifier, std::string_view current,
                                     std::string_view media) const {
    try {
        const AppUpdateMetaDate* entry = GetAppUpdateMetaDate(identifier, media);
        return entry && IsBelow(current, Present(entry->version));
    } catch (const Error& error) {
        Log::LogErrorFormat(kTag, "HasNewAppVersion e = {0}", error);
        return false;
    }
}

bool AppUpdateMeta::HasLatestAppVersion(std::string_view identifier, std::string_view current,
                                        std::string_view media) const {
    const AppUpdateMetaDate* entry = GetAppUpdateMetaDate(identifier, media);
    if (!entry) {
        return false;
    }
    try {
        const std::string& latest = Present(entry->latestVersion);
        Log::LogInfoFormat("Quarlow.FileSystem.Update.AppUpdateMeta",
                           "HasLatestAppVersion： oldVersion = {0}, latestVersion = {1:q}", current, latest);
        return IsBelow(current, latest);
    } catch (const Error& error) {
        Log::LogErrorFormat(kTag, "HasLatestAppVersion e = {0}", error);
        return false;
    }
}

} // namespace Quarlow::FileSystem::Update
