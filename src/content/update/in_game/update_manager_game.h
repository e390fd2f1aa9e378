#pragma once

#include "base/async/task.h"
#include "base/ordered_map.h"
#include "content/update/in_game/update_fsm_game.h"
#include "content/update/update_events.h"
#include "core/events/listener_registry.h"

namespace Quarlow::FileSystem::Update {

enum class UpdateManagerGameStep {
    None,
    DownloadPatches,
    DownloadPatchesFail,
    CheckDownloadPatches,
    CheckDownloadPatchesError,
    Merge,
    MergeFail,
    Clean,
};

constexpr auto EnumNames(UpdateManagerGameStep) {
    using enum UpdateManagerGameStep;
    return Enumerators<None, DownloadPatches, DownloadPatchesFail, CheckDownloadPatches,
                       CheckDownloadPatchesError, Merge, MergeFail, Clean>();
}

enum class CheckLocalResStatus { None, Success, Fail, InProgress };

constexpr auto EnumNames(CheckLocalResStatus) {
    using enum CheckLocalResStatus;
    return Enumerators<None, Success, Fail, InProgress>();
}

/// Carries the package's name.
struct UpdateManagerGameEvent : Common::ListenerRegistry<UpdateManagerGameEvent, std::string> {
    static constexpr Common::FailureLog kFailureLog{"UpdateEvent", "UpdateManagerGameEvent {0}"};
};

/// Updates during play: installs the optional packages that start-up left out, and watches the servers for
/// newer versions. Main thread only.
/// A failed step is reported by its event, and a failed check by its status; what a listener raises is an
/// error in the app log under "UpdateEvent". Other failures raise to the caller.
class UpdateManagerGame {
public:
    using Machines = OrderedMap<std::string, std::shared_ptr<UpdateFSMGame>>;

    /// Starts installing a package, from the next `Update` on. False unless start-up has examined it and it
    /// is neither installed nor on its way.
    static bool CreateUpdateFSMGame(const std::string& resName);
    static const Machines& UpdateFSMsGame();
    /// Steps the machines that exist when it begins, and removes those that have terminated.
    static void Update();
    /// Retries the package's failed step, if it has one. A listener may call this.
    static void NextStep(const std::string& resName);

    /// False, with `None`, unless the package has a machine that has reported a step.
    static bool TryGetUpdateManagerGameStep(const std::string& resName, UpdateManagerGameStep& step);
    /// Bytes.
    static void GetDownloadPatchesProgress(const std::string& resName, std::int64_t& completed,
                                           std::int64_t& total);
    static void GetMergeProgress(const std::string& resName, int& files, int& total);

    /// The event that announces a step. Raises `IndexOutOfRange` for `None`.
    static UpdateManagerGameEvent& EventOf(UpdateManagerGameStep step);
    /// Fires once the machine is gone, and its package mounted.
    static UpdateManagerGameEvent& EventUpdateManagerGameTerminated();

    /// For the machines. Stores the retry if there is one, and the step, and then fires the step's event.
    static void PostEvent(const std::string& resName, UpdateManagerGameStep step,
                          Continuation retry = nullptr);
    /// Empty for a package without an update state.
    static Task<bool> Merge(const std::string& resName);

    /// Starts asking the servers for their versions. False while "main" is not mounted or a check is running.
    static bool CheckLocalRes();
    static CheckLocalResStatus GetCheckLocalResStatus();
    /// Whether a mounted package is older than the last successful check found it on its server.
    static bool LocalResHasNewVersion();
    /// Seconds from the start of one automatic check to the next; there are none below 1.
    static void SetCheckLocalResPeriod(int seconds);
    /// Starts the automatic check when it is due. Every frame.
    static void Update_CheckLocalRes();
};

} // namespace Quarlow::FileSystem::Update
