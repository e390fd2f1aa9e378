/*
 * Gives a test a folder that lives as long as the object. Reading, writing and looking up all go
 * through Path, which only joins strings and checks nothing.
 */
#include "support/scratch_folder.h"

#include "base/errors.h"
#include "base/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

// mkdtemp fills in the six X in place, so path_ holds the final name afterwards. The canonical
// base keeps links out of it.
ScratchFolder::ScratchFolder() : path_(fs::canonical(fs::temp_directory_path()) / "thornwake-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) {
        throw Base::IoError("Cannot create " + path_);
    }
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const {
    return (path_ + '/').append(name);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    fs::create_directories(fs::path(path).parent_path());
    // Not the atomic write: waiting for the disk would only slow the tests down.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw Base::IoError("Cannot write " + path);
    }
    return path;
}

std::string ScratchFolder::Read(std::string_view name) const {
    return Base::ReadFile(Path(name));
}

bool ScratchFolder::Exists(std::string_view name) const {
    return fs::exists(Path(name));
}

} // namespace Testing
