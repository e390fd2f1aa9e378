#pragma once

#include "content/update/update_event.h"
#include "content/update/update_manager_step.h"

namespace Quarlow::FileSystem::Update {

/// What a step that waits for the player goes on with.
using Continuation = std::function<void()>;

/// The side of `UpdateManager` that faces the update screen: the current step, an event for each, and the way
/// on from those that wait. Main thread, save for subscribing.
/// Failures raise to the caller, as does what a subscriber or a continuation raises. Nothing is logged.
class UpdateEvents {
public:
    static UpdateManagerStep Step() { return step_; }
    /// Takes the pending continuation, if there is one, and runs it. A listener may call this.
    static void Next();

    static inline UpdateEvent eventCheckMainRes;
    static inline UpdateEvent eventRefreshMainVersion; ///< No step: the local version of "main" is known.
    static inline UpdateEvent eventDownloadMainUpdateMeta;
    static inline UpdateEvent eventDownloadMainUpdateMetaFail;
    static inline UpdateEvent eventDownloadAppUpdateMeta;
    static inline UpdateEvent eventDownloadAppUpdateMetaFail;
    static inline UpdateEvent eventHasNewAppVersion;
    static inline UpdateEvent eventCheckSubRes;
    static inline UpdateEvent eventRefreshSubVersion; ///< No step: those of the other packages are.
    static inline UpdateEvent eventDownloadSubUpdateMeta;
    static inline UpdateEvent eventDownloadSubUpdateMetaFail;
    static inline UpdateEvent eventCheckNewVersion;
    static inline UpdateEvent eventHasNewVersion;
    static inline UpdateEvent eventSelectVoicePackage;
    static inline UpdateEvent eventDownloadPatches;
    static inline UpdateEvent eventDownloadPatchesFail;
    static inline UpdateEvent eventCheckDownloadPatches;
    static inline UpdateEvent eventCheckDownloadPatchesFail; ///< Of the step `CheckDownloadPatchesError`.
    static inline UpdateEvent eventMerge;
    static inline UpdateEvent eventMergeFail;
    static inline UpdateEvent eventClean;

    /// The event that announces a step. Raises `ArgumentError` for `None`.
    static UpdateEvent& EventOf(UpdateManagerStep step);

    /// Stores the step, and the continuation if there is one, and then raises the step's event.
    static void PostEvent(UpdateManagerStep step, Continuation next = nullptr);
    static void PostEventRefreshMainVersion() { eventRefreshMainVersion.Raise(); }
    static void PostEventRefreshSubVersion() { eventRefreshSubVersion.Raise(); }

private:
    static inline UpdateManagerStep step_ = UpdateManagerStep::None;
    static inline Continuation next_;
};

} // namespace Quarlow::FileSystem::Update
