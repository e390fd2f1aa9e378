/*
 * Builds, registers and runs state machines. A subclass constructor fills the parameter, state and
 * transition lists, Create checks the result and files it by class, and Update then drives it.
 * Setting a parameter only raises needCheck_; the next Update calls Advance until no transition
 * holds. Transitions point into states_, whose elements are separately allocated, so adding more
 * states leaves those pointers valid.
 */
#include "core/fsm/fsm.h"

#include "base/immortal.h"
#include "core/log/log.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace Quarlow::FSM {
namespace {

constexpr std::string_view kTag = "Quarlow.FSM.FSM";
constexpr int kMostEntriesPerUpdate = 100;

struct Registry : std::map<std::type_index, std::shared_ptr<FSM>> {};

std::shared_ptr<FSM> Registered(const std::type_info& type) {
    const auto found = Immortal<Registry>().find(type);
    return found != Immortal<Registry>().end() ? found->second : nullptr;
}

/// For a list of parameters that is const or not.
auto* FindIn(auto& parms, std::string_view name, const ParmValue& sample) {
    // One name may be declared once per type, so "speed" as an int and "speed" as a bool are
    // separate parameters.
    const auto found = std::ranges::find_if(
        parms, [&](const auto& parm) { return parm.name == name && parm.value.index() == sample.index(); });
    return found != parms.end() ? &found->value : nullptr;
}

} // namespace

FSM::Graph& FSM::Graph::AddCondition(std::string parmName, Operator op, ParmValue value) {
    conditions_.emplace_back(std::move(parmName), op, std::move(value));
    return *this;
}

bool FSM::Graph::AllConditionsOK(const FSM& fsm) const {
    // With no conditions this is true, so such a transition is taken as soon as it is tried.
    return std::ranges::all_of(conditions_, [&fsm](const Condition& condition) { return condition.OK(fsm); });
}

bool FSM::Graph::Valid() const {
    return std::ranges::all_of(conditions_, &Condition::Valid);
}

std::shared_ptr<FSM> FSM::Create(const std::type_info& type, std::shared_ptr<FSM> (*create)()) {
    if (auto present = Registered(type)) {
        Log::LogErrorFormat(kTag, "CreateFSM: fsm exist! fsm = {0}", present->Name());
        return present;
    }
    auto fsm = create();
    if (!fsm->CheckFSM()) {
        Log::LogErrorFormat(kTag, "CreateFSM: CheckFSM faild! fsm = {0}", fsm->Name());
        return nullptr;
    }
    // Registered only after the check, so a refused machine leaves its class free for another
    // attempt.
    Immortal<Registry>().emplace(type, fsm);
    return fsm;
}

std::shared_ptr<FSM> FSM::Get(const std::type_info& type) {
    auto fsm = Registered(type);
    if (!fsm) {
        Log::LogErrorFormat(kTag, "GetFSM: fsm not exist! fsm = {0}", ClassName(type));
    }
    return fsm;
}

void FSM::Destroy(const std::type_info& type) {
    const auto fsm = Registered(type);
    if (!fsm) {
        Log::LogErrorFormat(kTag, "DestroyFSM: fsm not exist! fsm = {0}", ClassName(type));
    } else if (fsm->currentState_) {
        Log::LogErrorFormat(kTag, "DestroyFSM: fsm not terminated! fsm = {0}", fsm->Name());
    }
    // Erased even when an error was logged. The local pointer keeps the machine alive until this
    // function returns, so its destructor runs after the map has been changed.
    Immortal<Registry>().erase(type);
}

void FSM::Update() {
    if (terminated_) {
        Log::LogErrorFormat(kTag, "Update: FSM terminated! {0}", Name());
        return;
    }
    // Null when no shared_ptr holds the machine; otherwise it keeps the members used below alive
    // if a hook drops the last outside reference.
    const std::shared_ptr<FSM> keepAlive = weak_from_this().lock();
    for (int entries = 0; needCheck_; ++entries) {
        // After 100 entries in one call the loop gives up with needCheck_ still set, so the next
        // Update carries on from the state reached.
        if (entries == kMostEntriesPerUpdate) {
            Log::LogErrorFormat(kTag, "Update: Infinite loop! {0}", Name());
            break;
        }
        // This overwrites what hooks set meanwhile, but nothing is missed: entering a state gives
        // true, so a parameter changed in OnEnter is looked at in the next round.
        needCheck_ = Advance();
    }
    if (currentState_) {
        currentState_->OnUpdate();
    }
}

bool FSM::Advance() {
    IState* const from = currentState_;
    IState* to = initialState_;
    // Without a current state the initial one is entered unconditionally; conditions count only
    // from then on.
    if (from) {
        const auto graph = std::ranges::find_if(
            graphs_, [&](const Graph& graph) { return graph.from_ == from && graph.AllConditionsOK(*this); });
        if (graph == graphs_.end()) {
            return false;
        }
        // A null target is the stop state: OnExit still runs, then terminated_ is set and later
        // Update calls only log an error.
        to = graph->to_;
        from->OnExit(to);
        terminated_ = to == nullptr;
    }
    // Changed between the two hooks, so OnExit runs with the old state current and OnEnter with
    // the new one.
    currentState_ = to;
    if (to) {
        to->OnEnter(from);
    }
    return to != nullptr;
}

bool FSM::CheckFSM() const {
    if (!std::ranges::all_of(graphs_, &Graph::Valid)) {
        return false;
    }
    for (const auto& state : states_) {
        const auto names = [&](const Graph& graph) {
            return graph.from_ == state.get() || graph.to_ == state.get();
        };
        // Being either end of a transition is enough. A machine with a single state therefore
        // needs a stop transition or one back to itself.
        if (std::ranges::none_of(graphs_, names)) {
            Log::LogErrorFormat(kTag, "CheckFSM: State unreachable! fsm = {0}, state = {1}", Name(),
                                state->Name());
            return false;
        }
    }
    return true;
}

void FSM::InitParm(std::string name, ParmValue value) {
    if (FindParm(name, value)) {
        throw DuplicateKey(Format("{0} already has the parameter {1}.", Name(), name));
    }
    // A bool lets the first Update enter the initial state at once; a machine with only ints and
    // strings waits for its first SetParm.
    needCheck_ = needCheck_ || std::holds_alternative<bool>(value);
    parms_.push_back({std::move(name), std::move(value)});
}

const ParmValue* FSM::FindParm(std::string_view name, const ParmValue& sample) const {
    return FindIn(parms_, name, sample);
}

bool FSM::SetParm(std::string_view name, ParmValue value) {
    ParmValue* parm = FindIn(parms_, name, value);
    if (parm) {
        *parm = std::move(value);
        needCheck_ = true;
    }
    return parm != nullptr;
}

IState& FSM::Adopt(std::unique_ptr<IState> state, bool isInitial) {
    // Taken before the pointer is moved into the list; the state itself stays where it is.
    IState& adopted = *state;
    if (FindState(typeid(adopted))) {
        throw DuplicateKey(Format("{0} already has the state {1}.", Name(), adopted.Name()));
    }
    states_.push_back(std::move(state));
    if (isInitial) {
        initialState_ = &adopted;
    }
    return adopted;
}

IState* FSM::FindState(const std::type_info& type) const {
    for (const auto& state : states_) {
        if (IState& candidate = *state; typeid(candidate) == type) {
            return &candidate;
        }
    }
    return nullptr;
}

FSM::Graph& FSM::Connect(const std::type_info& from, const std::type_info* to) {
    IState* source = FindState(from);
    IState* target = to ? FindState(*to) : nullptr;
    if (!source || (to && !target)) {
        Log::LogErrorFormat(kTag, "{0}: State not found! fsm = {1}, state = {2}",
                            to ? "AddGraph" : "AddStopGraph", Name(), ClassName(source ? *to : from));
        // Gives the caller something to chain AddCondition on. Its null source never equals a
        // current state, so it is never taken.
        return graphs_.emplace_back(nullptr, nullptr);
    }
    // A deque keeps references to its elements valid as it grows at the end, so a returned
    // transition can still be extended after others are added.
    return graphs_.emplace_back(source, target);
}

} // namespace Quarlow::FSM
