/*
 * Registers the timeline's types, has files ending in `.timeline.json` imported as timeline
 * assets, and adds the directors' step to the `Directors` phase of the frame loop.
 */
#include "engine/timeline/registration.h"

#include "engine/scene/content/asset_importer.h"
#include "engine/scene/frame_loop.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"

namespace Engine {

void RegisterTimelineTypes() {
    RegisterType<PlayableDirector, TimelineAsset, TrackAsset>();
    AssetImporters::AddJson<TimelineAsset>(".timeline.json");
}

void AddTimelineSteps() {
    FrameLoop::AddStep(FramePhase::Directors, &PlayableDirector::AdvanceAll);
}

} // namespace Engine
