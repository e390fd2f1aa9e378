/*
 * Keeps one machine for each optional package that is being installed during play, along with the
 * last step it reported and the retry it left, all keyed by package name in one shared store.
 * `CreateUpdateFSMGame` adds a machine, `Update` steps it, and `PostEvent` records what it reports
 * and fires the step's event, after which a listener can run the stored retry through `NextStep`.
 * When a machine terminates, `Update` drops its entries and then fires the terminated event.
 */
#include "content/update/in_game/update_manager_game.h"

#include "content/update/update_manager.h"

namespace Quarlow::FileSystem::Update {
namespace {

using Step = UpdateManagerGameStep;

struct Installs {
    UpdateManagerGame::Machines machines;
    OrderedMap<std::string, Continuation> nextStep;
    OrderedMap<std::string, Step> steps;
    /// `None` has none.
    std::array<UpdateManagerGameEvent, static_cast<std::size_t>(Step::Clean)> stepEvents;
    UpdateManagerGameEvent terminated;
};

Installs& All() {
    return Immortal<Installs>();
}

} // namespace

bool UpdateManagerGame::CreateUpdateFSMGame(const std::string& resName) {
    const bool* installed = UpdateManager::UpdateStateChecks().Find(resName);
    if (All().machines.Contains(resName) || !installed || *installed) {
        return false;
    }
    auto machine = std::make_shared<UpdateFSMGame>(resName);
    // A machine that fails its own check is dropped before anything is registered, so a later call
    // can try the package again.
    if (!machine->CheckFSM()) {
        return false;
    }
    All().machines.Add(resName, std::move(machine));
    UpdateManager::AddSubResToCheck(resName);
    return true;
}

const UpdateManagerGame::Machines& UpdateManagerGame::UpdateFSMsGame() {
    return All().machines;
}

void UpdateManagerGame::Update() {
    // A copy, since listeners create machines.
    const std::vector<std::shared_ptr<UpdateFSMGame>> machines = All().machines.Values();
    for (const auto& machine : machines) {
        if (!machine->Terminated()) {
            machine->Update();
        }
    }
    for (const auto& machine : machines) {
        if (machine->Terminated()) {
            // The entries go before the event fires, so a listener finds neither machine nor step.
            // The copied pointer keeps the machine alive, and with it the name that is passed on.
            All().machines.Remove(machine->ResName());
            All().nextStep.Remove(machine->ResName());
            All().steps.Remove(machine->ResName());
            All().terminated.FireEvent(machine->ResName());
        }
    }
}

void UpdateManagerGame::NextStep(const std::string& resName) {
    if (const std::optional<Continuation> retry = All().nextStep.Take(resName)) {
        (*retry)();
    }
}

bool UpdateManagerGame::TryGetUpdateManagerGameStep(const std::string& resName, Step& step) {
    const Step* reported = All().steps.Find(resName);
    step = reported ? *reported : Step::None;
    return reported != nullptr;
}

void UpdateManagerGame::GetDownloadPatchesProgress(const std::string& resName, std::int64_t& completed,
                                                   std::int64_t& total) {
    UpdateManager::GetDownloadProgress(resName, completed, total);
}

void UpdateManagerGame::GetMergeProgress(const std::string& resName, int& files, int& total) {
    // Zeroed first, so a package without an update state reads as 0 of 0.
    files = 0;
    total = 0;
    if (const auto* state = UpdateManager::SubUpdateStates().Find(resName)) {
        (*state)->GetMergeProgress(files, total);
    }
}

UpdateManagerGameEvent& UpdateManagerGame::EventOf(Step step) {
    // `None` has no slot, so the steps shift down by one: `DownloadPatches` (1) uses slot 0 and
    // `Clean` (7) uses slot 6, the last.
    return At(All().stepEvents, static_cast<int>(step) - 1);
}

UpdateManagerGameEvent& UpdateManagerGame::EventUpdateManagerGameTerminated() {
    return All().terminated;
}

void UpdateManagerGame::PostEvent(const std::string& resName, Step step, Continuation retry) {
    if (retry) {
        All().nextStep.Set(resName, std::move(retry));
    }
    // The retry and the step are both stored before the event fires, so a listener that calls
    // `NextStep` or reads the step at once gets the new ones.
    All().steps.Set(resName, step);
    EventOf(step).FireEvent(resName);
}

Task<bool> UpdateManagerGame::Merge(const std::string& resName) {
    const auto* state = UpdateManager::SubUpdateStates().Find(resName);
    return state ? (*state)->MergeAsync() : Task<bool>();
}

} // namespace Quarlow::FileSystem::Update
