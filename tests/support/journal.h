#pragma once

#include <functional>
#include <string>
#include <utility>

/// One line of blank-separated entries, for tests of the order of callbacks.
namespace Testing::Journal {

inline std::string entries;
/// Runs after each entry, to disturb the caller at a chosen point.
inline std::function<void(const std::string& entry)> reaction;

inline void Note(const std::string& entry) {
    entries += entries.empty() ? entry : ' ' + entry;
    if (reaction) {
        reaction(entry);
    }
}

inline std::string TakeJournal() {
    return std::exchange(entries, {});
}

} // namespace Testing::Journal
