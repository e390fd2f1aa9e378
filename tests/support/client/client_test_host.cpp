#include "support/client/client_test.h"

#include "app/lua/lua_manager.h"
#include "app/platform/platform_manager.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Testing {
namespace {

using Quarlow::Lua::LuaManager;

/// The root component's part in the life of the Lua host.
class LuaHostDriver : public Engine::Component {
public:
    static Engine::Description<LuaHostDriver> Describe() {
        return Engine::Declare<LuaHostDriver, Component>("Testing.LuaHostDriver");
    }

    void OnFixedStep() override { LuaManager::OnFixedUpdate(); }
    void OnFrame() override { LuaManager::OnUpdate(); }
    void OnLateFrame() override { LuaManager::OnLateUpdate(); }
    void OnApplicationFocus(bool focused) override { LuaManager::OnApplicationFocus(focused); }
    void OnApplicationPause(bool paused) override { LuaManager::OnApplicationPause(paused); }
    void OnDestroy() override { LuaManager::OnDestroy(); }
};

/// The same for the platform manager.
class PlatformDriver : public Engine::Component {
public:
    static Engine::Description<PlatformDriver> Describe() {
        return Engine::Declare<PlatformDriver, Component>("Testing.PlatformDriver");
    }

    void OnFrame() override { Quarlow::PlatformManager::OnUpdate(); }
};

template <class Driver>
void AddDriver(std::string objectName) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(objectName));
    object.KeepAcrossScenes();
    object.AddComponent<Driver>();
}

} // namespace

Scripting::Environment& ClientTest::Lua() {
    return LuaManager::CreateLuaEnv();
}

void ClientTest::StartLuaHooks() {
    AddDriver<LuaHostDriver>("LuaHost");
}

void ClientTest::StartPlatform(std::string_view channel) {
    package.Write("resources/thornwake_platform.txt", channel);
    Engine::Resources::Open(package.Path("resources"));
    Quarlow::PlatformManager::Init();
    AddDriver<PlatformDriver>("Platform");
}

} // namespace Testing
