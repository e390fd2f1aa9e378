#pragma once

#include "base/json.h"
#include "servers/update/update_server.h"
#include "support/scratch_folder.h"

namespace Testing {

/// Bytes that do not compress, the same for the same seed.
std::string Noise(std::size_t size, unsigned seed = 0);

/// A running update server, with packages published on it. A package's metadata and patches lie in the folder
/// of its name. At first no application needs an update.
class UpdateSite {
public:
    /// By path inside a package.
    using Files = std::map<std::string, std::string>;

    UpdateSite();

    /// A version record whose servers are that folder of this site; by default the package's own.
    Base::Json Record(const std::string& package, std::uint32_t version, std::string folder = "") const;
    /// Makes these files the package's newest version, with the patch "<version>.zip" from the one before, or
    /// from nothing. Returns the patch's size.
    std::int64_t Publish(const std::string& package, std::uint32_t version, const Files& files);
    /// Publishes a version of "main", and ships it in an application package.
    void Ship(const ScratchFolder& application, std::uint32_t version, const Files& files);
    /// Has "main" name the package.
    void Announce(const std::string& package, bool required);
    /// Sets one field of a published version record. A later `Publish` keeps it.
    void Amend(const std::string& package, const std::string& key, Base::Json value);

    /// For each request of that path so far, its byte range, such as "bytes=0-99", or the empty text.
    std::vector<std::string> RequestsOf(std::string_view path) const;

    ScratchFolder folder;
    Servers::UpdateServer server{folder.Path()};

private:
    struct Package {
        std::uint32_t version = 0;
        Base::Json patches = Base::Json::array();
        Base::Json amendments = Base::Json::object();
    };

    void WriteMetadata(const std::string& package);

    ScratchFolder versions_; ///< "<package>/<version>/<files>"
    std::map<std::string, Package> packages_;
};

} // namespace Testing
