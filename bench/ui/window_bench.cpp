/*
 * Compares opening one large window with opening many small ones that add up to the same number of
 * objects. `main` sets up the client, a UI root and a Lua environment with window classes, all of
 * which the benchmark relies on. Each run then builds a template and a group, copies the template
 * into the group, runs one frame and removes the copy off the clock.
 */
#include "app/lua/lua_manager.h"
#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "support/ratio.h"
#include "ui/input/touch_event_behaviour.h"
#include "ui/manager/ui_manager.h"

namespace {

using namespace Quarlow;
using UI::UIManager;

constexpr int kMostObjects = 5000;
constexpr int kRowObjects = 10;

/// A list of rows, each a canvas with images, of which one asks for its window table as it wakes.
SceneObject& MakeTemplate(int objects) {
    SceneObject& window = SceneObject::CreateTemplate("Window");
    // A row is itself one of its ten objects, the other nine being cells, so 50 objects make 5
    // rows and 5,000 make 500. The window object is not counted, and a number that is no multiple
    // of ten is rounded up to whole rows.
    for (int count = 0; count < objects; count += kRowObjects) {
        SceneObject& row = SceneObject::CreateChild(window, "Row");
        row.AddComponent<Engine::GraphicRaycaster>();
        for (int cell = 1; cell < kRowObjects; ++cell) {
            SceneObject::CreateChild(row, "Cell").AddComponent<Engine::UIImage>();
        }
        row.Child(0).AddComponent<UI::TouchEventBehaviour>();
    }
    return window;
}

/// Every iteration opens as many objects, in one window or in many. Each window's first frame counts.
void OpenWindows(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const Ref<SceneObject> source = MakeTemplate(objects);
    const Ref<SceneObject> group = UIManager::CreateGroup("Group", "Windows");
    for (auto _ : state) {
        // With 50 objects this opens 100 windows, with 5,000 just one.
        for (int opened = 0; opened < kMostObjects; opened += objects) {
            UIManager::CopyLuaWindow(source, group);
            Engine::FrameLoop::RunFrame(0.02);
            state.PauseTiming();
            // Child 0 is the window just opened only because each one is destroyed at once, before
            // the next is copied.
            Engine::DestroyImmediate(group->Child(0));
            state.ResumeTiming();
        }
    }
    DestroyImmediate(group);
    DestroyImmediate(source);
}
BENCHMARK(OpenWindows)->Arg(50)->Arg(kMostObjects);

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    RegisterClient();
    const Ref<SceneObject> root =
        Engine::ReadObject(R"({"components": {"Engine.Canvas": {}, "Engine.CanvasScaler": {}},
                                                         "children": [{"components": {"Engine.RectTransform": {}}}]})");
    UIManager::Init(root, root->Child(0), nullptr, nullptr);
    // Both names share one class whose `Create` merely wraps the object in a table, which keeps
    // the Lua part of opening a window small.
    Lua::LuaManager::CreateLuaEnv().Run(
        R"(local class = {Create = function(object) return {object = object} end}
                                           Quarlow.UI.UIManager.InitLuaWindows({Window = class, Image = class}))");
    const int status = Bench::Run(
        argc, argv,
        {{"one window of 5,000 objects / 100 windows of 50", "OpenWindows/5000", "OpenWindows/50", 1.5}});
    // The world is torn down before `main` returns, hence the status kept in a variable.
    Engine::DestroyWorld();
    return status;
}
