#include "runner/driver.h"

#include "base/files.h"
#include "runner/device_table.h"

#include <iostream>
#include <tuple>

namespace Runner {
namespace {

using Scripting::LuaFunction;

/// Gives two functions: one that resumes the script and tells whether it has ended and with what error, and
/// one that tells where it stands.
constexpr std::string_view kHost = R"(
local source, path = ...
local script, syntax_error = load(source, "@" .. path, "t")
local thread = script and coroutine.create(script)

local function resume()
    if not thread then
        return true, syntax_error
    end
    local ok, problem = coroutine.resume(thread)
    if not ok then
        return true, debug.traceback(thread, tostring(problem))
    end
    return coroutine.status(thread) == "dead"
end

return resume, function() return thread and debug.traceback(thread) or syntax_error end
)";

} // namespace

Driver::Driver(const std::string& path) {
    lua_.SetGlobal("device", MakeDeviceTable(lua_));
    std::tie(resume_, position_) =
        lua_.Load(kHost, "driver").Call<std::tuple<LuaFunction, LuaFunction>>(Base::ReadFile(path), path);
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
