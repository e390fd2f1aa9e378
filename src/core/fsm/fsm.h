#pragma once

#include "core/fsm/condition.h"
#include "core/fsm/state.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace Quarlow::FSM {

/// A state machine driven by named parameters. A subclass builds it in its constructor:
///
///     DoorFSM() {
///         InitParm("open", false);
///         AddState<Closed>(true);
///         AddState<Opened>();
///         AddGraph<Closed, Opened>().AddCondition("open", Operator::EQ, true);
///         AddStopGraph<Opened>();
///     }
///
/// Transitions are looked for only after a parameter was set or a bool parameter declared, and those of one
/// state are tried in the order of their adding. Mistakes are logged. Main thread only.
class FSM : public std::enable_shared_from_this<FSM> {
public:
    /// A transition, which is taken when all its conditions hold.
    class Graph {
    public:
        Graph(IState* from, IState* to) : from_(from), to_(to) {}

        Graph& AddCondition(std::string parmName, Operator op, ParmValue value);

    private:
        friend FSM;

        bool AllConditionsOK(const FSM& fsm) const;
        bool Valid() const;

        IState* from_; ///< Null for a transition that named an unknown state, and so is never taken.
        IState* to_;   ///< Null for the stop state.
        std::vector<Condition> conditions_;
    };

    /// The registry holds one machine per class. A second `CreateFSM` gives the first machine; one that fails
    /// `CheckFSM` gives null.
    template <class T>
    static std::shared_ptr<T> CreateFSM() {
        const auto create = []() -> std::shared_ptr<FSM> { return std::make_shared<T>(); };
        return std::static_pointer_cast<T>(Create(typeid(T), create));
    }
    template <class T>
    static std::shared_ptr<T> GetFSM() {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }
    template <class T>
    static void DestroyFSM() {
        Destroy(typeid(T));
    }

    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;
    virtual ~FSM() = default;

    /// Follows transitions for as long as one holds, and then updates the state reached. A machine that is
    /// held by `shared_ptr` may be dropped by its own hooks.
    void Update();
    bool Terminated() const { return terminated_; }
    /// Whether every condition is valid and every state is named by some transition.
    bool CheckFSM() const;
    std::string Name() const { return ClassName(typeid(*this)); }

    /// These give false, and change nothing, unless the parameter was declared with that type.
    bool SetParmBool(std::string_view name, bool value) { return SetParm(name, value); }
    bool SetParmInt(std::string_view name, int value) { return SetParm(name, value); }
    bool SetParmString(std::string_view name, std::string value) { return SetParm(name, std::move(value)); }
    bool GetParmBool(std::string_view name, bool& value) const { return GetParm(name, value); }
    bool GetParmInt(std::string_view name, int& value) const { return GetParm(name, value); }
    bool GetParmString(std::string_view name, std::string& value) const { return GetParm(name, value); }

protected:
    FSM() = default;

    /// Raises `DuplicateKey` for a name already declared with that type.
    void InitParm(std::string name, ParmValue value);

    /// Makes a `State(*this, args...)`. Raises `DuplicateKey` for a second state of one class.
    template <class State, class... Args>
    State& AddState(bool isInitial = false, Args&&... args) {
        return static_cast<State&>(
            Adopt(std::make_unique<State>(*this, std::forward<Args>(args)...), isInitial));
    }

    /// Both states must have been added.
    template <class From, class To>
    Graph& AddGraph() {
        return Connect(typeid(From), &typeid(To));
    }
    template <class From>
    Graph& AddStopGraph() {
        return Connect(typeid(From), nullptr);
    }

private:
    friend Condition;

    struct Parm {
        std::string name;
        ParmValue value;
    };

    static std::shared_ptr<FSM> Create(const std::type_info& type, std::shared_ptr<FSM> (*create)());
    static std::shared_ptr<FSM> Get(const std::type_info& type);
    static void Destroy(const std::type_info& type);

    /// The parameter of that name that has the type of `sample`, or null.
    const ParmValue* FindParm(std::string_view name, const ParmValue& sample) const;
    bool SetParm(std::string_view name, ParmValue value);
    template <class T>
    bool GetParm(std::string_view name, T& value) const {
        const ParmValue* found = FindParm(name, T());
        if (found) {
            value = std::get<T>(*found);
        }
        return found != nullptr;
    }

    IState& Adopt(std::unique_ptr<IState> state, bool isInitial);
    IState* FindState(const std::type_info& type) const;
    Graph& Connect(const std::type_info& from, const std::type_info* to);
    /// Enters the next state; false when there is none to enter.
    bool Advance();

    std::vector<Parm> parms_;
    std::vector<std::unique_ptr<IState>> states_;
    std::deque<Graph> graphs_;
    IState* initialState_ = nullptr;
    IState* currentState_ = nullptr;
    bool needCheck_ = false;
    bool terminated_ = false;
};

} // namespace Quarlow::FSM
