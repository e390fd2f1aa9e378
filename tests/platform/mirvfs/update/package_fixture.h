#pragma once

#include "base/json.h"
#include "mirvfs/owned.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Testing {

/// Bytes by path.
using Tree = std::map<std::string, std::string>;

/// The package "main", shipped in `app/main` and updated in `data/main`, and a server's worth of patches.
class PackageTest : public testing::Test {
protected:
    PackageTest();
    /// Joins the pool, which may still be emptying the trash, before the folders go. Final for the process,
    /// as each test has its own.
    ~PackageTest() override;

    static Base::Json Record(std::uint32_t version);
    /// The text of a one-hop update list.
    static std::string Hops(std::uint32_t version, const std::vector<Base::Json>& patches);
    /// Every file below the folder.
    static Tree Snapshot(const std::string& folder);

    /// Makes a version of the package known. Version 0 is empty.
    void Define(std::uint32_t version, Tree files);
    /// Puts it in the application package, in place of any other.
    void Ship(std::uint32_t version);
    /// Makes the patch, in the download cache, and returns its list entry.
    Base::Json CachePatch(std::uint32_t from, std::uint32_t to);

    /// A new update state, as after a start of the application.
    Mirvfs::UpdateStateHandle Start() const;
    /// Takes a start through its whole update.
    void Update(std::uint32_t from, std::uint32_t to);
    /// Waits until the pool has emptied the package's trash.
    [[nodiscard]] bool TrashEmptied() const;
    /// The version that a mount finds, after checking that all files are those of that version; -1 for none.
    std::int64_t MountedVersion() const;

    ScratchFolder scratch;
    const std::string persistent = scratch.Path("data/main");

private:
    std::map<std::uint32_t, Tree> versions_;
    std::set<std::string> paths_; ///< Of all versions.
};

} // namespace Testing
