/*
 * Runs each start stage behind one quit check, and keeps the text of the first failure for
 * `StartFailure` before passing the exception on.
 */
#include "app/root/start_stage.h"

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/scene/system/application.h"
#include "lua/values.h"

namespace Quarlow {
namespace {

std::optional<std::string>& Failure() {
    return Base::Immortal<std::optional<std::string>>();
}

// Call it only inside a catch block: the bare `throw` needs a current exception.
std::string DescribeFailure() {
    try {
        throw;
    } catch (const Scripting::LuaError& error) {
        return error.Message(); // Its traceback names it.
    } catch (...) {
        return Base::DescribeCurrentException();
    }
}

} // namespace

void RunStartStage(std::string_view stage, const std::function<void()>& run) {
    if (Engine::Application::QuitStatus()) {
        return;
    }
    try {
        run();
    } catch (...) {
        // An outer stage that the same exception passes through doesn't overwrite the inner one's
        // text.
        if (!Failure()) {
            Failure() = std::string(stage) + " raised: " + DescribeFailure();
        }
        throw;
    }
}

const std::optional<std::string>& StartFailure() {
    return Failure();
}

} // namespace Quarlow
