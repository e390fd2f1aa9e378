/*
 * Loads cue sheets from media files into a table by name, and finds cues within them. Add reads
 * the sheet, notes whether its stream file exists, builds the index and only then stores the sheet
 * as const, so that one found in the table is complete. Find shares ownership, so Remove ends just
 * the table's hold and a sheet in use lives on.
 */
#include "engine/media/cue_sheet.h"

#include "base/format.h"
#include "base/immortal.h"
#include "base/keyed_hash.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

struct State {
    MediaPathResolver resolver = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const CueSheet>, Base::KeyHash<std::string>,
                       std::equal_to<>>
        sheets;
};

State& state = Immortal<State>();

} // namespace

Description<Cue> Cue::Describe() {
    return DeclareRecord<Cue>()
        .Field("name", &Cue::name)
        .Field("length", &Cue::length)
        .Field("loop", &Cue::loop)
        .Field("streamed", &Cue::streamed)
        .Field("categories", &Cue::categories);
}

Description<CueSheet> CueSheet::Describe() {
    return DeclareRecord<CueSheet>().Field("cues", &CueSheet::cues);
}

const Cue* CueSheet::Find(std::string_view name) const {
    // Empty when Index has not run or there are no cues; the scan gives the right answer for both.
    if (places_.empty()) {
        const auto cue = std::ranges::find(cues, name, &Cue::name);
        return cue != cues.end() ? &*cue : nullptr;
    }
    const auto place = places_.find(name);
    return place != places_.end() ? &cues[place->second] : nullptr;
}

void CueSheet::Index() {
    places_.clear();
    for (std::size_t i = 0; i < cues.size(); ++i) {
        // Keeps the place already there: for cues named a, b, a, the name a stays at 0, as the
        // scan in Find would have it. Places are positions in cues, so a change to its order or
        // names needs another Index.
        places_.try_emplace(cues[i].name, i);
    }
}

void CueSheets::SetPathResolver(MediaPathResolver resolver) {
    state.resolver = resolver;
}

MediaFile CueSheets::Resolve(const std::string& file) {
    return state.resolver ? state.resolver(file) : MediaFile{.path = file};
}

bool CueSheets::Add(const std::string& name, const std::string& sheetFile, const std::string& streamFile) {
    if (state.sheets.contains(name)) {
        return false;
    }
    try {
        auto sheet = std::make_shared<CueSheet>(ReadMediaFile<CueSheet>(Resolve(sheetFile)));
        // An empty name is not even resolved, and a missing stream file does not keep the sheet
        // from loading.
        sheet->hasStreamFile = !streamFile.empty() && MediaFileExists(Resolve(streamFile));
        sheet->Index();
        state.sheets.emplace(name, std::move(sheet));
        return true;
    } catch (const Error& error) {
        EngineLog::Error(Format("The cue sheet {0:q} failed to load: {1}", name, error.Message()));
        return false;
    }
}

void CueSheets::Remove(const std::string& name) {
    state.sheets.erase(name);
}

std::shared_ptr<const CueSheet> CueSheets::Find(const std::string& name) {
    const auto sheet = state.sheets.find(name);
    return sheet != state.sheets.end() ? sheet->second : nullptr;
}

} // namespace Engine
