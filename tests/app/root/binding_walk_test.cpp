#include "base/files.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"
#include "support/client/client_test.h"

#include <lua.hpp>

#include <set>

namespace Quarlow {
namespace {

using Engine::TypeInfo;
using Engine::TypeOf;
using Scripting::ClassBinding;
using Scripting::Member;
using Scripting::MemberKind;
using Scripting::Registry;

/// Members that quit, block or start threads, by full name.
const std::set<std::string> kSkipped = {
    "Engine.Application.Quit",
    "Quarlow.Lua.LuaManager.NewThread",
    "Quarlow.NetManager.ConnectToDbgServer",
    "Quarlow.NetManager.ConnectToServer",
    "Quarlow.NetManager.HttpGetRequestAsync",
    "Quarlow.NetManager.HttpPostRequestAsync",
    "thread.sleep",
    "threadsafepipe.pop",
};

/// In the order of `MemberKind`.
constexpr std::array kKindNames = {"Constructor", "Static", "StaticGetter", "StaticSetter",
                                   "Method",      "Getter", "Setter",       "Operator"};

/// The type itself where it can be made from nothing, else a subclass that can.
const TypeInfo* ConstructibleAs(const TypeInfo& type) {
    std::vector<const TypeInfo*> candidates = Engine::RegisteredTypes();
    candidates.insert(candidates.begin(), &type);
    const auto found = std::ranges::find_if(candidates, [&type](const TypeInfo* candidate) {
        return candidate->construct && candidate->IsA(type) &&
               (candidate->IsA(TypeOf<Component>()) || candidate->IsA(TypeOf<Asset>()));
    });
    return found == candidates.end() ? nullptr : *found;
}

class BindingWalkTest : public Testing::ClientTest {
protected:
    /// A new object of an engine class; null for other classes, and where there is no way to make one.
    Ref<Object> MakeInstance(const ClassBinding& binding) {
        const TypeInfo* type = binding.engineType ? ConstructibleAs(*binding.engineType) : nullptr;
        if (!type) {
            return nullptr;
        }
        if (type->IsA(TypeOf<Asset>())) {
            return assets_.emplace_back(Engine::MakeAsset(*type));
        }
        SceneObject& owner = SceneObject::Create("owner");
        const Ref<Component> present = owner.GetComponent(*type);
        return present ? present : Ref<Component>(owner.AddComponent(*type));
    }

    /// Lua's view of `Overload::firstMismatch`, which answers in its C result.
    LuaFunction MismatchFinder(const Scripting::Overload& overload) {
        lua_State* state = Lua().State();
        lua_pushcfunction(state, overload.firstMismatch);
        lua_pushcclosure(
            state,
            [](lua_State* caller) {
                lua_pushinteger(caller, lua_tocfunction(caller, lua_upvalueindex(1))(caller));
                return 1;
            },
            1);
        LuaFunction finder(state, -1);
        lua_pop(state, 1);
        return finder;
    }

    void Walk(const LuaFunction& exercise, const ClassBinding& binding, const Member& member) {
        for (const Scripting::Overload& overload : member.overloads) {
            const LuaTable target = Lua().NewTable();
            target.Set("class", Lua().ClassTable(binding.name));
            target.Set("name", member.name);
            target.Set("kind", kKindNames.at(static_cast<size_t>(member.kind)));
            target.Set("arity", overload.arity + (overload.variadic ? 2 : 0));
            target.Set("first_mismatch", MismatchFinder(overload));
            target.Set("make_instance", std::function([this, &binding] { return MakeInstance(binding); }));
            exercise(target);
        }
        // Lets the components live with what was done to them.
        Step();
        for (const Engine::Scene scene : Engine::Scenes::Loaded()) {
            Engine::Scenes::Remove(scene);
        }
        assets_.clear();
    }

private:
    std::vector<AssetRef<Asset>> assets_;
};

// A call may return, raise or log what it likes. What fails this test is a crash or a sanitizer's report.
TEST_F(BindingWalkTest, NoArgumentsCrashAnyMember) {
    std::filesystem::current_path(data.Path()); // The texts that it passes may be taken for paths.
    const LuaTable walker = Lua().Run<LuaTable>(ReadFile(BINDING_WALK_SCRIPT), "binding_walk.lua");
    const auto exercise = walker.Get<LuaFunction>("exercise");
    std::set<std::string> skipped;
    // Statics first, since what they return supplies the objects of plain classes.
    for (const bool statics : {true, false}) {
        for (const auto& [name, binding] : Registry::Default().Classes()) {
            for (const auto& [key, member] : binding.members) {
                if (kSkipped.contains(member.fullName)) {
                    skipped.insert(member.fullName);
                } else if ((member.kind < MemberKind::Method) == statics) {
                    Walk(exercise, binding, member);
                }
            }
        }
    }
    StopEngine();
    engineLog.TakeErrors();
    appLog.TakeErrors();

    EXPECT_EQ(skipped, kSkipped) << "the list names a member that is not bound";
    EXPECT_GT(walker.Get<int>("returned"), 500) << "the walk no longer gets past the argument checks";
    EXPECT_GT(walker.Get<int>("raised"), 500);
}

} // namespace
} // namespace Quarlow
