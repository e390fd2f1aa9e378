#pragma once

#include <string>

namespace Mirvfs {

/// Names the data folder, below which the native folders lie. Any thread may call.
void SetDataRoot(std::string directory);

/// Where a read of a file in a native folder starts: the data folder, so that a link anywhere on the way
/// that leads out of it is refused, and the way from there, as `Base::OpenToRead` takes them.
struct ReadStart {
    std::string root;
    std::string way; ///< Empty for the root itself.
};

/// For a folder that does not lie below the data folder, or without one, the folder itself.
ReadStart ReadStartOf(const std::string& folder);

} // namespace Mirvfs
