#pragma once

#include "core/commands/command.h"
#include "core/commands/deque.h"

#include <vector>

namespace Quarlow::CommandPattern {

/// A bounded history of commands. One thread at a time.
class UndoPool {
public:
    /// With a bound of 0, every `Register` raises.
    explicit UndoPool(int maxCommandCount = 1) : maxCommandCount_(maxCommandCount), did_(maxCommandCount) {}

    /// Records a command that has been carried out. Forgets the undone ones and, when full, the oldest.
    void Register(CommandPtr command);
    /// These give the command's result, and move it whatever that is; false when there is none.
    bool Undo();
    bool Redo();
    void Clear();

    /// Undone commands do not count towards the total.
    int TotalCommandCount() const { return DidCommandCount(); }
    int DidCommandCount() const { return did_.Count(); }
    int UndidCommandCount() const { return static_cast<int>(undid_.size()); }

private:
    int maxCommandCount_;
    Common::DataStructures::Deque<CommandPtr> did_; ///< The oldest at the head.
    std::vector<CommandPtr> undid_;
};

} // namespace Quarlow::CommandPattern
