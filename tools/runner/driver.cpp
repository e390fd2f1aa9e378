#include "runner/driver.h"

#include "base/errors.h"
#include "base/format.h"
#include "runner/device_table.h"

#include <iostream>
#include <optional>
#include <tuple>

namespace Runner {
namespace {

using Scripting::LuaFunction;

/// Gives the script's syntax error, or two functions: one that resumes the script and tells whether it has
/// ended and with what error, and one that tells where it stands.
constexpr std::string_view kHost = R"(
local source, path = ...
local script, syntax_error = load(source, "@" .. path, "t")
if not script then
    return syntax_error
end
local thread = coroutine.create(script)

local function resume()
    local ok, problem = coroutine.resume(thread)
    if not ok then
        return true, debug.traceback(thread, tostring(problem))
    end
    return coroutine.status(thread) == "dead"
end

return nil, resume, function() return debug.traceback(thread) end
)";

} // namespace

Driver::Driver(const std::string& path, const std::string& source) {
    lua_.SetGlobal("device", MakeDeviceTable(lua_));
    std::optional<std::string> syntaxError;
    std::tie(syntaxError, resume_, position_) =
        lua_.Load(kHost, "driver")
            .Call<std::tuple<std::optional<std::string>, LuaFunction, LuaFunction>>(source, path);
    if (syntaxError) {
        // Lua names the chunk in most errors, but not in all: "C stack overflow" for a script nested too
        // deeply names none, and comes with the traceback of the load, which says nothing of the script.
        const std::string error = syntaxError->substr(0, syntaxError->find("\nstack traceback:"));
        throw Base::FormatError(error.starts_with(path + ':') ? error
                                                              : Base::Format("{0}: {1}", path, error));
    }
}

void Driver::Resume() {
    if (state_ != State::Running) {
        return;
    }
    state_ = State::Failed; // Stands if the call itself raises.
    const auto [ended, error] = resume_.Call<std::tuple<bool, std::optional<std::string>>>();
    if (error) {
        std::cerr << "thornwake: the driver raised: " + *error + '\n';
    } else {
        state_ = ended ? State::Finished : State::Running;
    }
}

std::string Driver::Position() const {
    return position_.Call<std::string>();
}

} // namespace Runner
