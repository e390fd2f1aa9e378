/*
 * Brings a stage's sound set-up into the shared categories and cue sheets. On waking, the
 * component applies the default volumes from its configuration file, then adds its sheets and
 * notes the names of those accepted. Shutting down removes the noted sheets, while the default
 * volumes stay.
 */
#include "engine/media/sound_runtime.h"

#include "base/format.h"
#include "engine/media/cue_sheet.h"
#include "engine/media/sound_categories.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

namespace Engine {
namespace {

struct CategorySetting {
    static Description<CategorySetting> Describe() {
        return DeclareRecord<CategorySetting>()
            .Field("id", &CategorySetting::id)
            .Field("volume", &CategorySetting::volume);
    }

    int id = 0;
    float volume = 1;
};

struct Configuration {
    static Description<Configuration> Describe() {
        return DeclareRecord<Configuration>().Field("categories", &Configuration::categories);
    }

    std::vector<CategorySetting> categories;
};

void Configure(const std::string& file) {
    try {
        // The whole file is read before the first volume is set, so one that fails to load changes
        // no defaults.
        const auto configuration = ReadMediaFile<Configuration>(CueSheets::Resolve(file));
        for (const CategorySetting& category : configuration.categories) {
            SoundCategories::SetDefaultVolume(category.id, category.volume);
        }
    } catch (const Error& error) {
        // The error is logged and not passed on, so OnWake still goes on to the cue sheets.
        EngineLog::Error(Format("The sound configuration {0:q} failed to load: {1}", file, error.Message()));
    }
}

} // namespace

Description<SoundRuntime::SheetFiles> SoundRuntime::SheetFiles::Describe() {
    return DeclareRecord<SheetFiles>()
        .Field("name", &SheetFiles::name)
        .Field("acbFile", &SheetFiles::acbFile)
        .Field("awbFile", &SheetFiles::awbFile);
}

Description<SoundRuntime> SoundRuntime::Describe() {
    return Declare<SoundRuntime, Component>("Engine.SoundRuntime")
        .Field("acfFile", &SoundRuntime::acfFile_)
        .Field("cueSheets", &SoundRuntime::cueSheets_);
}

void SoundRuntime::OnWake() {
    if (!acfFile_.empty()) {
        Configure(acfFile_);
    }
    for (const SheetFiles& sheet : cueSheets_) {
        // A sheet that Add turns down is not noted, so Shutdown does not ask for its removal.
        if (CueSheets::Add(sheet.name, sheet.acbFile, sheet.awbFile)) {
            loaded_.push_back(sheet.name);
        }
    }
}

void SoundRuntime::Shutdown() {
    // Emptying the list first makes a second call do nothing, as when OnDestroy follows an
    // explicit Shutdown.
    for (const std::string& name : std::exchange(loaded_, {})) {
        CueSheets::Remove(name);
    }
}

} // namespace Engine
