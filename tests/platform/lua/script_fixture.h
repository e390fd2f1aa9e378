/*
 * Gives Lua tests a registry to fill and an environment built over it by the first call of
 * `Lua()`, together with helpers that run code and compare the error it raises. A test registers
 * its classes first and runs scripts afterwards.
 */
#pragma once

#include "base/async/main_thread.h"
#include "engine/scene/world.h"
#include "lua/environment.h"
#include "lua/registry.h"

#include <gmock/gmock.h>
#include <optional>

namespace Scripting {

/// A registry of the test's own, and an environment over it that is made on first use.
class ScriptFixture : public testing::Test {
protected:
    struct Failure {
        std::string code;
        std::string message;
    };

    ScriptFixture() { Base::MainThread::Claim(); }

    ~ScriptFixture() override {
        // The environment goes before the world, so that whatever its closing touches there still
        // exists. A test that has already called `Close` loses nothing, as resetting an empty
        // optional does nothing.
        Close();
        Engine::DestroyWorld();
    }

    // After `Close`, the next call makes a new environment without the old globals.
    Environment& Lua() { return lua_ ? *lua_ : lua_.emplace(registry); }
    void Close() { lua_.reset(); }

    std::string ErrorOf(std::string_view code) {
        try {
            Lua().Run(code);
        } catch (const LuaError& error) {
            return error.Message();
        }
        // Code that runs through yields this text, so an expected failure that does not occur
        // shows up as a mismatch.
        return "no error";
    }

    void ExpectFailures(std::initializer_list<Failure> failures) {
        for (const Failure& failure : failures) {
            EXPECT_THAT(ErrorOf(failure.code), testing::HasSubstr(failure.message)) << failure.code;
        }
    }

    Registry registry;

private:
    std::optional<Environment> lua_;
};

} // namespace Scripting
