/*
 * Carries out each operation on a real folder and also notes it as a change to a map of names, so
 * that a test can fail a chosen step and later rebuild the folder as a power cut might leave it. A
 * counted operation goes through `Step` or `Fails` before it acts, so a failed one notes no change
 * of names. Names and bytes are kept apart: `SyncFolder` marks changes as synced, while an
 * output's `Sync` stores the bytes of its node. `CutPower` replays the changes over the initial
 * names and writes synced bytes alone.
 */
#include "simulated_disk.h"

#include "base/async/cancellation.h"
#include "base/errors.h"
#include "base/files.h"
#include "mirvfs/paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;
using Mirvfs::JoinPath;
using Mirvfs::ListFolder;

class SimulatedDisk::SimulatedOutput final : public Output {
public:
    SimulatedOutput(SimulatedDisk& disk, Node node, const std::string& path)
        : disk_(disk), node_(node), file_(path, std::ios::binary) {}

    void Write(std::string_view bytes) override {
        const bool fails = disk_.Fails();
        // A failing write of 5 bytes stores 2. The same half goes to `written_`, so that a later
        // sync keeps just what the real file holds.
        bytes = bytes.substr(0, fails ? bytes.size() / 2 : bytes.size());
        file_ << bytes << std::flush;
        written_ += bytes;
        if (fails) {
            throw Base::IoError("The write failed.");
        }
    }

    void Sync() override {
        disk_.Step();
        // The bytes go by node, not by path, so they stay with the file when it is renamed.
        disk_.syncedBytes_[node_] = written_;
    }

private:
    SimulatedDisk& disk_;
    Node node_;
    std::ofstream file_;
    std::string written_;
};

void SimulatedDisk::Change::ApplyTo(Names& names) const {
    // The old name is erased only while it still stands for this node. Say `x` was node 1, was
    // created anew as node 3 and then renamed to `y`: if the creation is lost and the rename kept,
    // `x` must stay node 1 while `y` becomes node 3.
    if (const auto old = from ? names.find(*from) : names.end(); old != names.end() && old->second == node) {
        names.erase(old);
    }
    if (to) {
        names[*to] = node;
    }
}

SimulatedDisk::SimulatedDisk(std::string root, Fault fault, int failingStep)
    : root_(std::move(root)), fault_(fault), failingStep_(failingStep) {
    // The root has to be the first node added, as `NameOf`, `SyncFolder` and `Store` take it to be
    // 0.
    Load(AddNode(std::nullopt), root_);
    current_ = initial_;
}

std::size_t SimulatedDisk::UnsyncedCount() const {
    return std::ranges::count(changes_, false, &Change::synced);
}

void SimulatedDisk::CutPower(const std::function<bool(std::size_t)>& survives) const {
    Names names = initial_;
    std::size_t unsynced = 0;
    for (const Change& change : changes_) {
        // Only unsynced changes are asked about and numbered: for synced, unsynced, unsynced,
        // `survives` gets 0 and 1. `current_` is left as it was, so further work needs a new
        // simulated disk.
        if (change.synced || survives(unsynced++)) {
            change.ApplyTo(names);
        }
    }
    fs::remove_all(root_);
    Store(names, 0, root_);
}

std::unique_ptr<Mirvfs::Disk::Output> SimulatedDisk::CreateFile(const std::string& path) {
    Step();
    real_->CreateFile(path);
    // Even over an existing name the file is a new node. The old one keeps its synced bytes and
    // comes back if this change is lost.
    const Node node = AddNode("");
    Record({.node = node, .to = NameOf(path)});
    return std::make_unique<SimulatedOutput>(*this, node, path);
}

void SimulatedDisk::MakeFolder(const std::string& path) {
    if (!fs::exists(path)) {
        Step();
        real_->MakeFolder(path);
        Record({.node = AddNode(std::nullopt), .to = NameOf(path)});
    }
}

void SimulatedDisk::Rename(const std::string& from, const std::string& to) {
    Step();
    real_->Rename(from, to);
    // One change moves a whole folder, because its entries are keyed by its node and not by its
    // path.
    Record({current_.at(NameOf(from)), NameOf(from), NameOf(to)});
}

void SimulatedDisk::RemoveTree(const std::string& path, const std::stop_token& stop,
                               const Base::LeftEntry& left) {
    if (fs::is_directory(fs::symlink_status(path))) {
        Empty(path, stop, left);
    }
    if (fs::exists(fs::symlink_status(path))) {
        // The order matters: a removal refused by the stop throws before it is counted, so
        // `removedAfterStop_` holds only those that went on regardless.
        Base::ThrowIfCancelled(stop);
        removedAfterStop_ += fault_ == Fault::Stop && HasFailed() ? 1 : 0;
        Step(false);
        real_->Remove(path);
        Record({.node = current_.at(NameOf(path)), .from = NameOf(path)});
    }
}

void SimulatedDisk::Empty(const std::string& folder, const std::stop_token& stop,
                          const Base::LeftEntry& left) {
    if (fs::is_directory(fs::symlink_status(folder))) {
        for (const std::string& name : ListFolder(folder)) {
            RemoveTree(JoinPath(folder, name), stop, left);
        }
    }
}

void SimulatedDisk::SyncFolder(const std::string& path) {
    Step();
    const Node folder = path == root_ ? 0 : current_.at(NameOf(path));
    for (Change& change : changes_) {
        // A move counts for the folder it leads to: syncing `res` settles a rename from `temp/x`
        // to `res/x`. A removal has no target and goes by the folder it was in.
        change.synced |= (change.to ? change.to : change.from)->first == folder;
    }
}

bool SimulatedDisk::Fails(bool needsSpace) {
    const int step = step_++;
    if (fault_ == Fault::Stop) {
        if (step == failingStep_ && onStop) {
            onStop();
        }
        return false;
    }
    // With `failingStep_` 3, a transient fault fails step 3 alone, a crash 3 and all after it, and
    // a full disk 3 and those after it that need space.
    const bool lasts = fault_ == Fault::Crash || (fault_ == Fault::Full && needsSpace);
    return step == failingStep_ || (step > failingStep_ && lasts);
}

void SimulatedDisk::Step(bool needsSpace) {
    if (Fails(needsSpace)) {
        throw Base::IoError("The disk failed.");
    }
}

SimulatedDisk::Node SimulatedDisk::AddNode(std::optional<std::string> bytes) {
    syncedBytes_.push_back(std::move(bytes));
    return syncedBytes_.size() - 1;
}

void SimulatedDisk::Record(Change change) {
    change.ApplyTo(current_);
    changes_.push_back(std::move(change));
}

// Works upwards to the root and needs each folder on the way in `current_`, or `at` throws. Paths
// are compared as text, so `root_` must have no slash at its end.
SimulatedDisk::Name SimulatedDisk::NameOf(const std::string& path) const {
    const std::string parent = fs::path(path).parent_path();
    return {parent == root_ ? 0 : current_.at(NameOf(parent)), fs::path(path).filename()};
}

void SimulatedDisk::Load(Node folder, const std::string& path) {
    for (const std::string& name : ListFolder(path)) {
        const std::string child = JoinPath(path, name);
        const bool isFolder = fs::is_directory(child);
        const Node node = AddNode(isFolder ? std::nullopt : std::optional(Base::ReadFile(child)));
        initial_[{folder, name}] = node;
        if (isFolder) {
            Load(node, child);
        }
    }
}

void SimulatedDisk::Store(const Names& names, Node folder, const std::string& path) const {
    fs::create_directory(path);
    // The empty name sorts before any other, so this finds the folder's first entry, and the rest
    // follow in a row. What lies in a folder whose own name was lost is never reached.
    for (auto entry = names.lower_bound({folder, ""}); entry != names.end() && entry->first.first == folder;
         ++entry) {
        const std::string child = JoinPath(path, entry->first.second);
        if (const std::optional<std::string>& bytes = syncedBytes_[entry->second]) {
            std::ofstream(child, std::ios::binary) << *bytes;
        } else {
            Store(names, entry->second, child);
        }
    }
}

} // namespace Testing
