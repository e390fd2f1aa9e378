#include "core/commands/command_queue.h"

namespace Quarlow::CommandPattern {

void CommandQueue::Enqueue(CommandPtr command) {
    commands_.AddTail(NotNull(std::move(command)));
}

void CommandQueue::Enqueue(std::span<const CommandPtr> commands) {
    for (const CommandPtr& command : commands) {
        Enqueue(command);
    }
}

bool CommandQueue::ExcuteOneCommand() {
    return commands_.Count() > 0 && commands_.RemoveHead()->Excute();
}

bool CommandQueue::ExcuteAllWithCallback(const Callback& returnedTrue, const Callback& returnedFalse) {
    const bool hadCommands = commands_.Count() > 0;
    while (commands_.Count() > 0) {
        const CommandPtr command = commands_.RemoveHead();
        if (const Callback& callback = command->Excute() ? returnedTrue : returnedFalse) {
            callback(command);
        }
    }
    return hadCommands;
}

} // namespace Quarlow::CommandPattern
