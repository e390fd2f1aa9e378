#pragma once

#include "base/descriptor.h"

#include <functional>
#include <stop_token>
#include <string>

namespace Base {

/// Told of each entry that a removal leaves: its path and the cause, once for each.
using LeftEntry = std::function<void(const std::string& path, const std::string& cause)>;

/// Removes the entry `name` of the open folder `folder`, and a folder with all that it holds. Each folder is
/// opened relative to the one above it, without following a link, and each entry removed relative to its
/// folder, so that a link swapped in removes nothing it leads to and no path grows with the depth: a tree of
/// any depth goes, with a few descriptors open. `path` names the entry in messages.
///
/// A folder on another mount than `folder`'s, such as one mounted inside, is left with all it holds. An entry
/// that cannot be removed is left too, and the removal goes on with the rest; each left entry is told to
/// `left`, and without one, the first raises `IoError` once the rest is removed. A stop is looked at between
/// any two entries, the reading of a folder and the climb back out of one included, so that it ends a
/// removal of any depth at once: it raises `OperationCancelled` and leaves the rest, as a kill would. True
/// when nothing is left by that name.
bool RemoveTree(const Descriptor& folder, const std::string& name, const std::string& path,
                const std::stop_token& stop = {}, const LeftEntry& left = {});

/// The same for all that the open folder `folder` holds, which itself stays. `path` names it in messages.
/// True when it is empty.
bool RemoveContents(const Descriptor& folder, const std::string& path, const std::stop_token& stop = {},
                    const LeftEntry& left = {});

} // namespace Base
