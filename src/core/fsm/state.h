#pragma once

#include <string>
#include <typeinfo>

namespace Quarlow::FSM {

class FSM;

/// What log lines call a machine or a state: its class's full name, with dots.
std::string ClassName(const std::type_info& type);

/// The base of every state. An override of `OnEnter` or `OnExit` calls the base one, which logs the change.
class IState {
public:
    explicit IState(FSM& fsm) : fsm_(fsm) {}
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;
    virtual ~IState() = default;

    /// `from` is null for the initial entry.
    virtual void OnEnter(const IState* from);
    /// At the end of each `Update` that leaves this the current state.
    virtual void OnUpdate() {}
    /// `to` is null for the stop state.
    virtual void OnExit(const IState* to);

    std::string Name() const { return ClassName(typeid(*this)); }

protected:
    FSM& Machine() const { return fsm_; }

private:
    FSM& fsm_;
};

} // namespace Quarlow::FSM
