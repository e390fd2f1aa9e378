/*
 * Announces the steps of an update and holds at most one continuation for the screen to run.
 * `PostEvent` stores both before it raises the event, so a listener already sees the new step and
 * may call `Next` at once.
 */
#include "content/update/update_events.h"

#include "base/format.h"

#include <utility>

namespace Quarlow::FileSystem::Update {

void UpdateEvents::Next() {
    // Emptied before the call, because the continuation may post a step that stores another one. A
    // second `Next` in a row does nothing.
    if (const Continuation next = std::exchange(next_, nullptr)) {
        next();
    }
}

UpdateEvent& UpdateEvents::EventOf(UpdateManagerStep step) {
    using enum UpdateManagerStep;
    // A new step needs a row here, or posting it raises the error below.
    static constexpr std::pair<UpdateManagerStep, UpdateEvent*> kEvents[] = {
        {CheckMainRes, &eventCheckMainRes},
        {DownloadMainUpdateMeta, &eventDownloadMainUpdateMeta},
        {DownloadMainUpdateMetaFail, &eventDownloadMainUpdateMetaFail},
        {DownloadAppUpdateMeta, &eventDownloadAppUpdateMeta},
        {DownloadAppUpdateMetaFail, &eventDownloadAppUpdateMetaFail},
        {HasNewAppVersion, &eventHasNewAppVersion},
        {CheckSubRes, &eventCheckSubRes},
        {DownloadSubUpdateMeta, &eventDownloadSubUpdateMeta},
        {DownloadSubUpdateMetaFail, &eventDownloadSubUpdateMetaFail},
        {CheckNewVersion, &eventCheckNewVersion},
        {HasNewVersion, &eventHasNewVersion},
        {SelectVoicePackage, &eventSelectVoicePackage},
        {DownloadPatches, &eventDownloadPatches},
        {DownloadPatchesFail, &eventDownloadPatchesFail},
        {CheckDownloadPatches, &eventCheckDownloadPatches},
        {CheckDownloadPatchesError, &eventCheckDownloadPatchesFail},
        {Merge, &eventMerge},
        {MergeFail, &eventMergeFail},
        {Clean, &eventClean},
    };
    for (const auto& [announced, event] : kEvents) {
        if (announced == step) {
            return *event;
        }
    }
    throw Base::ArgumentError(Base::Format("The step {0} has no event.", step));
}

void UpdateEvents::PostEvent(UpdateManagerStep step, Continuation next) {
    step_ = step;
    // Without a new continuation, one that is still pending stays.
    if (next) {
        next_ = std::move(next);
    }
    EventOf(step).Raise();
}

} // namespace Quarlow::FileSystem::Update
