/*
 * Keeps the state, check flag, downloads and merge task of each package in one shared record, with
 * "main" held apart from the others. A package is created, checked, downloaded, merged and then
 * cleaned, which drops its state. The check flag decides which of the other packages take part,
 * while "main" is merged and cleaned whatever its flag says. Progress is summed on request from
 * the tasks and states held here.
 */
#include "content/update/update_manager.h"

#include "base/immortal.h"
#include "content/fs/const_value.h"
#include "content/update/package_downloads.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "mirvfs/paths.h"

namespace Quarlow::FileSystem::Update {
namespace {

using ConstValue::kResName_Main;

// "main" has its own two fields and never appears in the maps of states and flags, but it does
// share `downloads` and `mergeTasks` with the rest, under its name.
struct Packages {
    std::shared_ptr<UpdateState> mainState;
    bool mainUpdateStateCheck = false;
    UpdateManager::States subUpdateStates;
    OrderedMap<std::string, bool> updateStateChecks;
    OrderedMap<std::string, PackageDownloads> downloads;
    PackageTasks<bool> mergeTasks;
    PoolTasks work;
};

Packages& All() {
    return Immortal<Packages>();
}

/// Null for a package without one.
std::shared_ptr<UpdateState> StateOf(const std::string& resName) {
    if (resName == kResName_Main) {
        return All().mainState;
    }
    const std::shared_ptr<UpdateState>* state = All().subUpdateStates.Find(resName);
    return state ? *state : nullptr;
}

/// "main" first.
std::vector<std::shared_ptr<UpdateState>> AllStates() {
    std::vector<std::shared_ptr<UpdateState>> states = All().subUpdateStates.Values();
    if (All().mainState) {
        states.insert(states.begin(), All().mainState);
    }
    return states;
}

// Adds to the counts and does not reset them, so that several packages can be summed. A package
// whose download was never checked adds nothing.
void AddDownloadProgress(const std::string& resName, std::int64_t& complete, std::int64_t& total) {
    if (PackageDownloads* downloads = All().downloads.Find(resName)) {
        downloads->AddProgress(complete, total);
    }
}

} // namespace

std::shared_ptr<UpdateState> UpdateManager::CreateMainUpdateState() {
    if (!All().mainState) {
        All().mainState = std::make_shared<UpdateState>(kResName_Main, Config::InternalMainPath(),
                                                        Config::ExternalMainPath());
    }
    return All().mainState;
}

std::shared_ptr<UpdateState> UpdateManager::GetMainUpdateState() {
    return All().mainState;
}

bool UpdateManager::GetMainUpdateStateCheck() {
    return All().mainUpdateStateCheck;
}

void UpdateManager::SetMainUpdateStateCheck(bool passed) {
    All().mainUpdateStateCheck = passed;
}

Overlay::VersionMeta::SubResources UpdateManager::ServerSubResources() {
    // The result is a copy, so it stays valid if "main" is dropped. Without a state or a server
    // record it is empty, and the loops over it do nothing.
    const auto record = All().mainState ? All().mainState->GetServerVersionMeta() : nullptr;
    return record && record->GetSubResource() ? *record->GetSubResource()
                                              : Overlay::VersionMeta::SubResources();
}

// This is the live map, which `CreateUpdateState` and `Clean` change.
const UpdateManager::States& UpdateManager::SubUpdateStates() {
    return All().subUpdateStates;
}

const OrderedMap<std::string, bool>& UpdateManager::UpdateStateChecks() {
    return All().updateStateChecks;
}

std::shared_ptr<UpdateState> UpdateManager::CreateUpdateState(const std::string& resName) {
    // The name becomes part of two folder paths below, so it must be a plain one. "main" is
    // refused because its state comes from `CreateMainUpdateState`, with paths of its own.
    if (!Mirvfs::IsPlainName(resName) || resName == kResName_Main) {
        Log::LogErrorFormat("UpdateManager", "Refused the package name {0:q}", resName);
        return nullptr;
    }
    if (!All().subUpdateStates.Contains(resName)) {
        All().subUpdateStates.Add(
            resName,
            std::make_shared<UpdateState>(resName, Path::PathCombineSimple(Config::InternalPath(), resName),
                                          Path::PathCombineSimple(Config::ExternalPath(), resName)));
        // `Clean` leaves a flag of true behind. A package that is created again after that starts
        // over with false.
        All().updateStateChecks.Set(resName, false);
    }
    return StateOf(resName);
}

void UpdateManager::CreateSubResUpdateStates() {
    for (const std::string& resName : ServerSubResources().Keys()) {
        CreateUpdateState(resName);
    }
}

void UpdateManager::SetSubResVersionUrls() {
    for (const auto& [resName, info] : ServerSubResources()) {
        // An installed package is passed over and keeps the address it has, as is a name for which
        // no state was created.
        if (const auto* state = All().subUpdateStates.Find(resName); state && !GetUpdateStateCheck(resName)) {
            (*state)->SetVersionUrl(info.versionServer);
        }
    }
}

bool UpdateManager::GetUpdateStateCheck(const std::string& resName) {
    const bool* flag = All().updateStateChecks.Find(resName);
    return flag && *flag;
}

void UpdateManager::SetUpdateStateCheck(const std::string& resName, bool passed) {
    if (All().subUpdateStates.Contains(resName)) {
        All().updateStateChecks.Set(resName, passed);
    }
}

void UpdateManager::AddSubResToCheck(const std::string& resName) {
    // A false flag implies that the state exists: both are created together, and `Clean` removes a
    // state only when its flag is true. That is what lets the next line use `At`. The flag is set
    // last, so it stays false if writing the record raises.
    if (bool* flag = All().updateStateChecks.Find(resName); flag && !*flag) {
        All().subUpdateStates.At(resName)->WriteInitalVersionMeta();
        *flag = true;
    }
}

std::vector<std::shared_ptr<UpdateState>> UpdateManager::StatesWithNewVersion() {
    std::vector<std::shared_ptr<UpdateState>> states = AllStates();
    // Erasing keeps the order, so "main" stays first.
    std::erase_if(states, std::not_fn(&UpdateState::HasNewVersion));
    return states;
}

bool UpdateManager::IsInUpdate(const std::string& resName) {
    return resName == kResName_Main ? GetMainUpdateStateCheck() : GetUpdateStateCheck(resName);
}

Task<PatchList> UpdateManager::CheckDownloadPatchesAsync(const std::string& resName) {
    const std::shared_ptr<UpdateState> state = StateOf(resName);
    // The index creates the package's entry on first use. The later stages look it up with `At`,
    // so this check has to come before them.
    return state ? All().downloads[resName].Check(*state) : Task<PatchList>();
}

Task<DownloadFileTasks> UpdateManager::NewDownloadPatchesTasksAsync(const std::string& resName) {
    return All().downloads.At(resName).Prepare();
}

Task<DownloadFileTasks> UpdateManager::DownloadPatchesAsync(const std::string& resName) {
    return All().downloads.At(resName).Start();
}

void UpdateManager::CalcRetryNums(const std::string& resName) {
    All().downloads.At(resName).CalcRetryNums();
}

Task<DownloadFileTasks> UpdateManager::ClearDownloadPatchesTasksAsync(const std::string& resName) {
    return All().downloads.At(resName).ClearVerified();
}

void UpdateManager::GetDownloadProgress(const std::string& resName, std::int64_t& complete,
                                        std::int64_t& total) {
    // Cleared first, since the helper only adds. An unknown package therefore reports 0 of 0.
    complete = 0;
    total = 0;
    AddDownloadProgress(resName, complete, total);
}

void UpdateManager::GetAllDownloadProgress(std::int64_t& complete, std::int64_t& total) {
    complete = 0;
    total = 0;
    for (const auto& state : AllStates()) {
        if (IsInUpdate(state->ResName())) {
            AddDownloadProgress(state->ResName(), complete, total);
        }
    }
}

const PackageTasks<bool>& UpdateManager::Merge() {
    // Tasks of an earlier attempt are dropped, so a retry holds only what it starts itself.
    // Callers get a reference to this same map, which the next call clears again.
    All().mergeTasks.Clear();
    for (const auto& state : StatesWithNewVersion()) {
        // If "main" and a package "a" both have a new version and neither flag is set, only "main"
        // is merged.
        if (state == All().mainState || IsInUpdate(state->ResName())) {
            All().mergeTasks.Add(state->ResName(), state->MergeAsync());
        }
    }
    return All().mergeTasks;
}

void UpdateManager::GetMergeProgress(int& current, int& total) {
    current = 0;
    total = 0;
    for (const auto& state : AllStates()) {
        // Only packages with a merge task count. With 3 of 10 files merged in one and 2 of 5 in
        // another, the result is 5 of 15.
        if (All().mergeTasks.Contains(state->ResName())) {
            int merged = 0;
            int files = 0;
            state->GetMergeProgress(merged, files);
            current += merged;
            total += files;
        }
    }
}

void UpdateManager::Clean(const std::string& resName) {
    const std::shared_ptr<UpdateState> state = StateOf(resName);
    const bool isMain = resName == kResName_Main;
    // A package that is not part of the update keeps its state, so that it can still be installed
    // later.
    if (!state || !(isMain || GetUpdateStateCheck(resName))) {
        return;
    }
    // The local pointer keeps the state alive until the end of this method, though its entry is
    // removed below.
    state->Clean();
    state->Release();
    if (isMain) {
        All().mainState = nullptr;
    } else {
        All().subUpdateStates.Remove(resName);
        All().mergeTasks.Remove(resName);
        All().downloads.Remove(resName);
    }
}

PoolTasks& UpdateManager::Work() {
    return All().work;
}

void UpdateManager::Release() {
    // States that `Clean` dropped were released there and are not visited again. The pointers are
    // let go only after the wait for the pool.
    for (const auto& state : AllStates()) {
        state->Release();
    }
    All().work.Join();
    All().mainState = nullptr;
    All().updateStateChecks.Clear();
    All().subUpdateStates.Clear();
}

} // namespace Quarlow::FileSystem::Update
