/*
 * Publishes package versions into the folder that the update server serves. `Publish` keeps the
 * full files of each version in `versions_`, apart from the served folder, and puts there only the
 * patch from the version before and the metadata. `packages_` holds each package's latest version,
 * patch list and amended fields, and both metadata files are rewritten from it after a change.
 */
#include "support/update/update_site.h"

#include "base/format.h"
#include "mirvfs/update/patch_maker.h"

#include <algorithm>
#include <random>

namespace Testing {

using Base::DumpJson;
using Base::Format;
using Base::Json;

std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // Each byte is the low eight bits of one output of the generator, whose sequence is fixed for
    // a given seed.
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

UpdateSite::UpdateSite() {
    folder.Write("main/appupdate.meta", "{}");
}

Json UpdateSite::Record(const std::string& package, std::uint32_t version, std::string folderName) const {
    const Json servers = Json::array({server.Url("/" + (folderName.empty() ? package : folderName))});
    return {{"name", package},
            {"version", version},
            {"fromversion", 0},
            {"versionserver", servers},
            {"downloadserver", servers}};
}

std::int64_t UpdateSite::Publish(const std::string& package, std::uint32_t version, const Files& files) {
    Package& published = packages_[package];
    const std::string before = versions_.Path(Format("{0}/{1}", package, published.version));
    const std::string now = Format("{0}/{1}", package, version);
    // Before the first publish the version is 0, so "<package>/0" is created here without files,
    // and the first patch starts from nothing.
    std::filesystem::create_directories(before);
    std::filesystem::create_directories(folder.Path(package));
    versions_.Write(now + "/version.meta", DumpJson(Record(package, version)));
    for (const auto& [path, bytes] : files) {
        versions_.Write(Format("{0}/{1}", now, path), bytes);
    }
    published.patches.push_back(
        Mirvfs::MakePatch(before, versions_.Path(now), folder.Path(Format("{0}.zip", now))));
    // Set after `before` was built from the old number, and before the metadata is written from
    // the new one.
    published.version = version;
    WriteMetadata(package);
    return published.patches.back().at("size");
}

void UpdateSite::Ship(const ScratchFolder& application, std::uint32_t version, const Files& files) {
    Publish("main", version, files);
    // The shipped record is the plain one: amendments reach only the published copy.
    application.Write("gamedata/main/version.meta", DumpJson(Record("main", version)));
    for (const auto& [path, bytes] : files) {
        application.Write("gamedata/main/" + path, bytes);
    }
}

void UpdateSite::Announce(const std::string& package, bool required) {
    // Further packages are added under "subresource", while `Amend` with that key would replace
    // them all.
    packages_["main"].amendments["subresource"][package] = {
        {"require", required}, {"versionserver", Json::array({server.Url("/" + package)})}};
    WriteMetadata("main");
}

void UpdateSite::Amend(const std::string& package, const std::string& key, Json value) {
    packages_[package].amendments[key] = std::move(value);
    WriteMetadata(package);
}

std::vector<std::string> UpdateSite::RequestsOf(std::string_view path) const {
    std::vector<std::string> ranges;
    for (Servers::ReceivedRequest& request : server.Requests()) {
        if (request.path == path) {
            ranges.push_back(request.headers["range"]);
        }
    }
    return ranges;
}

void UpdateSite::WriteMetadata(const std::string& package) {
    const Package& published = packages_[package];
    Json record = Record(package, published.version);
    // Amendments go in last, so an amended "version" is announced in place of the published
    // number.
    record.update(published.amendments);
    folder.Write(package + "/version.meta", DumpJson(record));
    folder.Write(package + "/patch.meta", DumpJson(published.patches));
}

} // namespace Testing
