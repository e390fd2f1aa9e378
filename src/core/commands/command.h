#pragma once

#include "base/errors.h"

#include <memory>

namespace Quarlow::CommandPattern {

/// Something that can be carried out and reverted. Both give true on success.
class Command {
public:
    virtual ~Command() = default;

    virtual bool Excute() = 0;
    virtual bool Undo() = 0;
};

using CommandPtr = std::shared_ptr<Command>;

/// Raises `ArgumentNull` for a null command.
inline CommandPtr NotNull(CommandPtr command) {
    if (!command) {
        throw Base::ArgumentNull("command");
    }
    return command;
}

} // namespace Quarlow::CommandPattern
