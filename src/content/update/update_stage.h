#pragma once

#include "content/update/update_events.h"
#include "core/fsm/fsm.h"

namespace Quarlow::FileSystem::Update {

/// The base of the states of both update machines.
class UpdateStage : public FSM::IState {
public:
    using IState::IState;

protected:
    void SetTrue(std::string_view parameter) { Machine().SetParmBool(parameter, true); }

    /// Calls a method of this state, unless its machine is gone by then.
    template <class Self>
    Continuation ContinueWith(void (Self::*method)()) {
        return [machine = Machine().weak_from_this(), self = static_cast<Self*>(this), method] {
            if (const auto alive = machine.lock()) {
                (self->*method)();
            }
        };
    }
};

} // namespace Quarlow::FileSystem::Update
