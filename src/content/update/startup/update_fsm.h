#pragma once

#include "core/fsm/fsm.h"

namespace Quarlow::FileSystem::Update {

/// Brings the packages up to date and mounts them, before the game starts. Make it with `FSM::CreateFSM` and
/// update it every frame until it has terminated; `UpdateManager` tells where it stands.
class UpdateFSM : public FSM::FSM {
public:
    UpdateFSM();
};

} // namespace Quarlow::FileSystem::Update
