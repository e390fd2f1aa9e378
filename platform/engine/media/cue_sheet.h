#pragma once

#include "base/ordered_table.h"
#include "engine/media/media_file.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct Cue {
    static Description<Cue> Describe();

    std::string name;
    /// Milliseconds; of one round, if it loops.
    int length = 0;
    bool loop = false;
    /// Whether it plays from the sheet's stream file.
    bool streamed = false;
    std::vector<int> categories;
};

struct CueSheet {
    static Description<CueSheet> Describe();

    /// The first of that name, or null. Through an index once `Index` has run.
    const Cue* Find(std::string_view name) const;
    /// Once `cues` is complete, so that a sheet of many cues costs a lookup for each.
    void Index();

    std::vector<Cue> cues;
    bool hasStreamFile = false;

private:
    /// The place of the first cue of each name.
    std::unordered_map<std::string, std::size_t, Base::KeyHash<std::string>, std::equal_to<>> places_;
};

/// The loaded cue sheets, by name. Main thread only.
class CueSheets {
public:
    /// Every name of a sound file goes through it. Until one is set, a name is its own path.
    static void SetPathResolver(MediaPathResolver resolver);
    static MediaFile Resolve(const std::string& file);

    /// The stream file may be missing, or its name empty. A sheet that cannot be read is an error in the
    /// engine log, and is not added. Returns whether it added one, which it does not under a name in use.
    static bool Add(const std::string& name, const std::string& sheetFile, const std::string& streamFile);
    /// Sources that play its cues stop in their next step.
    static void Remove(const std::string& name);
    /// Null when it is not loaded.
    static std::shared_ptr<const CueSheet> Find(const std::string& name);
};

} // namespace Engine
