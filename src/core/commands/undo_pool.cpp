/*
 * Moves commands between two stacks: `Undo` takes the newest from `did_` to `undid_`, and `Redo`
 * takes it back.
 */
#include "core/commands/undo_pool.h"

namespace Quarlow::CommandPattern {

void UndoPool::Register(CommandPtr command) {
    command = NotNull(std::move(command));
    undid_.clear();
    if (did_.Count() >= maxCommandCount_) {
        did_.RemoveHead();
    }
    did_.AddTail(std::move(command));
}

bool UndoPool::Undo() {
    if (did_.Count() == 0) {
        return false;
    }
    const CommandPtr command = did_.RemoveTail();
    const bool result = command->Undo();
    undid_.push_back(command);
    return result;
}

bool UndoPool::Redo() {
    if (undid_.empty()) {
        return false;
    }
    const CommandPtr command = undid_.back();
    undid_.pop_back();
    const bool result = command->Excute();
    // This needs no check of the bound: `Register` empties `undid_`, so the two lists together
    // never hold more than `did_` held after the last registration.
    did_.AddTail(command);
    return result;
}

void UndoPool::Clear() {
    did_.Clear();
    undid_.clear();
}

} // namespace Quarlow::CommandPattern
