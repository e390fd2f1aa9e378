#pragma once

#include "engine/scene/scene_object.h"
#include "support/client/client_test.h"

namespace Testing {

/// Gives scripts the globals `Lua` and `UI` for the families' two namespaces, `find(path)`, and two checks:
/// `gives({1, 2}, f())` for numbers, and `raises("NullReference", f, ...)`.
class FamilyTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        RunLua(R"(
            Lua, UI, find = Quarlow.Lua, Quarlow.Lua.UI, Engine.SceneObject.Find

            function gives(expected, ...)
                local actual = {...}
                local message = "got " .. table.concat(actual, ", ")
                assert(#actual == #expected, message)
                for i, value in ipairs(expected) do assert(math.abs(actual[i] - value) < 1e-3, message) end
            end

            function raises(text, ...)
                local ok, message = pcall(...)
                assert(not ok and message:find(text, 1, true), ok and "it returned" or message)
            end)");
    }

    template <class T>
    static T& ComponentAt(std::string_view path) {
        return *Engine::SceneObject::Find(path)->GetComponent<T>();
    }
};

} // namespace Testing
