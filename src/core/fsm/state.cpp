/*
 * Supplies the names used in log lines and the default enter and exit hooks, which log each change
 * of state.
 */
#include "core/fsm/state.h"

#include "base/text.h"
#include "base/type_name.h"
#include "core/fsm/fsm.h"
#include "core/log/log.h"

namespace Quarlow::FSM {
namespace {

constexpr std::string_view kTag = "Quarlow.FSM.IState";

std::string NameOf(const IState* state) {
    // Empty for the null that marks the initial entry or the stop state.
    return state ? state->Name() : "";
}

} // namespace

std::string ClassName(const std::type_info& type) {
    // The prefix goes first, while it still ends in colons: "Game::(anonymous namespace)::Door"
    // becomes "Game::Door" and then "Game.Door".
    return Base::Replace(Base::Replace(Base::ReadableName(type), "(anonymous namespace)::", ""), "::", ".");
}

void IState::OnEnter(const IState* from) {
    Log::LogInfoFormat(kTag, "OnEnter: fsm = {0}, state = {1}, from = {2}", fsm_.Name(), Name(),
                       NameOf(from));
}

void IState::OnExit(const IState* to) {
    Log::LogInfoFormat(kTag, "OnExit: fsm = {0}, state = {1}, to = {2}", fsm_.Name(), Name(), NameOf(to));
}

} // namespace Quarlow::FSM
