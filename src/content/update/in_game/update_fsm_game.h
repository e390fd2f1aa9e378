#pragma once

#include "core/fsm/fsm.h"

namespace Quarlow::FileSystem::Update {

/// Installs one optional package during play: download, merge, mount. `UpdateManagerGame` makes and steps it.
class UpdateFSMGame : public FSM::FSM {
public:
    explicit UpdateFSMGame(std::string resName);

    const std::string& ResName() const { return resName_; }

private:
    std::string resName_;
};

} // namespace Quarlow::FileSystem::Update
