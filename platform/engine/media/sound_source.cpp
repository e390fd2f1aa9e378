/*
 * Plays cues as a clock without sound. Play looks the cue up and enters the source in the roster,
 * AdvanceAll moves the sources in the roster one frame on, and End takes a source out again with
 * its final status.
 */
#include "engine/media/sound_source.h"

#include "base/format.h"
#include "engine/media/cue_sheet.h"
#include "engine/media/sound_categories.h"
#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace Engine {
namespace {

/// Those that prepare or play.
Roster<SoundSource> sounding;

} // namespace

Description<SoundSource> SoundSource::Describe() {
    return Declare<SoundSource, Component>("Engine.SoundSource")
        .Field("cueSheet", &SoundSource::cueSheet)
        .Field("cueName", &SoundSource::cueName)
        .Field("playOnStart", &SoundSource::playOnStart)
        .Field("volume", &SoundSource::volume)
        .Field("use3dPositioning", &SoundSource::use3dPositioning);
}

void SoundSource::AdvanceAll() {
    sounding.ForEach([](SoundSource& source) { source.Advance(); });
}

void SoundSource::OnStart() {
    if (playOnStart) {
        Play();
    }
}

void SoundSource::Play() {
    const std::shared_ptr<const CueSheet> sheet = CueSheets::Find(cueSheet);
    const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    if (!cue) {
        EngineLog::Warning(Format("There is no cue {0:q} in a loaded sheet {1:q}", cueName, cueSheet));
        return Stop();
    }
    // Shares ownership with the whole sheet, so the weak cue_ expires once nobody holds the sheet
    // any longer.
    cue_ = std::shared_ptr<const Cue>(sheet, cue);
    lacksStream_ = cue->streamed && !sheet->hasStreamFile;
    position_ = {};
    paused_ = false;
    // A source that is playing keeps its status, so its new cue moves on in the next step, without
    // the step of preparing.
    if (status_ != SoundStatus::Playing) {
        status_ = SoundStatus::Prep;
    }
    sounding.Add(this);
}

void SoundSource::Stop() {
    position_ = {};
    End(SoundStatus::Stop);
}

void SoundSource::Advance() {
    const std::shared_ptr<const Cue> cue = cue_.lock();
    if (!cue) {
        Stop();
    } else if (lacksStream_) {
        EngineLog::Error(Format("The cue {0:q} is streamed, but its sheet has no stream file", cue->name));
        End(SoundStatus::Error);
    } else if (status_ == SoundStatus::Prep) {
        // This step changes the status and nothing else; time counts from the next one.
        status_ = SoundStatus::Playing;
    } else if (!paused_ && std::ranges::none_of(cue->categories, &SoundCategories::IsPaused)) {
        position_ += MediaFrameTime();
        // A cue of 1000 ms that stands at 990 and gets 20 more ends with its position at 1010,
        // since End leaves the position alone.
        if (!cue->loop && position_ >= std::chrono::milliseconds(cue->length)) {
            End(SoundStatus::PlayEnd);
        }
    }
}

void SoundSource::End(SoundStatus status) {
    status_ = status;
    cue_.reset();
    sounding.Remove(this);
}

} // namespace Engine
