#pragma once

#include "mirvfs/update/disk.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Testing {

/// Works on a real folder, fails from a chosen step on, and knows what a power cut could leave of its work.
///
/// It assumes only that a rename is atomic and that a sync keeps its promise. Of the changes to names that
/// were not synced, any may be lost and any other kept. Nothing is really synced.
class SimulatedDisk final : public Mirvfs::Disk {
public:
    enum class Fault {
        Crash,     ///< The step, and every later one, has no effect.
        Full,      ///< The same, but removing still works.
        Transient, ///< Only that step fails.
        Stop       ///< None fails: that step calls `onStop`, and counts the entries removed after it.
    };

    /// What lies below `root` now counts as synced. Steps count from 0; a write that fails stores a half.
    SimulatedDisk(std::string root, Fault fault, int failingStep);

    bool HasFailed() const { return step_ > failingStep_; }
    int RemovedAfterStop() const { return removedAfterStop_; }
    /// How many changes to names are not synced.
    std::size_t UnsyncedCount() const;
    /// Replaces the real folder's content. Unsynced bytes are lost, and the unsynced changes that `survives`
    /// rejects; they are numbered from 0.
    void CutPower(const std::function<bool(std::size_t)>& survives) const;

    std::unique_ptr<Output> CreateFile(const std::string& path) override;
    void MakeFolder(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void RemoveTree(const std::string& path, const std::stop_token& stop,
                    const Base::LeftEntry& left) override;
    void Empty(const std::string& folder, const std::stop_token& stop, const Base::LeftEntry& left) override;
    void SyncFolder(const std::string& path) override;

    std::function<void()> onStop;

private:
    class SimulatedOutput;

    using Node = std::size_t;                  ///< A file or folder, under whatever name. The root is 0.
    using Name = std::pair<Node, std::string>; ///< An entry of a folder.
    using Names = std::map<Name, Node>;

    struct Change {
        Node node;
        std::optional<Name> from;
        std::optional<Name> to;
        bool synced = false;

        void ApplyTo(Names& names) const;
    };

    bool Fails(bool needsSpace = true);
    void Step(bool needsSpace = true);
    Node AddNode(std::optional<std::string> bytes);
    void Record(Change change);
    Name NameOf(const std::string& path) const;
    void Load(Node folder, const std::string& path);
    void Store(const Names& names, Node folder, const std::string& path) const;

    std::string root_;
    std::unique_ptr<Mirvfs::Disk> real_ = Within(root_);
    Fault fault_;
    int failingStep_;
    int step_ = 0;
    int removedAfterStop_ = 0;
    std::vector<std::optional<std::string>> syncedBytes_; ///< By node; absent for a folder.
    Names initial_;
    Names current_;
    std::vector<Change> changes_;
};

} // namespace Testing
