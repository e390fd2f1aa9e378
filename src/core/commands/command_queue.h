#pragma once

#include "core/commands/command.h"
#include "core/commands/deque.h"

#include <functional>
#include <span>

namespace Quarlow::CommandPattern {

/// Commands that wait their turn, oldest first. One thread at a time.
class CommandQueue {
public:
    using Callback = std::function<void(const CommandPtr&)>;

    explicit CommandQueue(int capacity = 0) : commands_(capacity) {}

    void Enqueue(CommandPtr command);
    void Enqueue(std::span<const CommandPtr> commands);

    /// The oldest command's result; false when there is none.
    bool ExcuteOneCommand();
    /// Runs until the queue is empty, commands queued meanwhile included. False when it was empty at first.
    bool ExcuteAll() { return ExcuteAllWithCallback({}, {}); }
    /// The same, and tells the callback for its result, if given, of each command.
    bool ExcuteAllWithCallback(const Callback& returnedTrue, const Callback& returnedFalse);

private:
    Common::DataStructures::Deque<CommandPtr> commands_;
};

} // namespace Quarlow::CommandPattern
