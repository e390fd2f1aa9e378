/*
 * Compares a camera's frame on a very tall screen with one on a small screen, and the resident
 * memory late in a long series of screen captures with that early on. CameraFrame builds a world,
 * renders it repeatedly and destroys it. PollCaptures drives the captures from a Lua script, so
 * the graphics have to be bound to the script registry before its environment is created.
 */
#include "base/async/main_thread.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/registration.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/world.h"
#include "lua/environment.h"
#include "lua/registry.h"
#include "support/memory.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

struct CopyFilter : Component, ImageFilter {
    static Description<CopyFilter> Describe() { return Declare<CopyFilter, Component>("Bench.CopyFilter"); }

    // Hands the image on unchanged, so that the filter costs no more than a copy between two
    // textures.
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        Graphics::Blit(source, destination);
    }
};

/// A thousand sprites in view and one image filter, on a screen of that height.
void CameraFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    // The width follows at 16 to 9: 180 rows make 320 x 180 and 4320 rows 7680 x 4320, 576 times
    // the pixels for the same objects.
    Screen::SetResolution(height * 16 / 9, height, true);
    SceneObject& eye = SceneObject::Create();
    eye.AddComponent<Camera>().orthographic = true;
    // Neither the camera nor the sprites are moved after their creation; a near plane behind the
    // camera keeps sprites at its own depth in view.
    eye.GetComponent<Camera>()->nearClipPlane = -1;
    eye.AddComponent<CopyFilter>();
    const AssetRef<Sprite> sprite = MakeAsset<Sprite>(MakeAsset<Texture2D>(64, 64));
    for (int i = 0; i < 1000; ++i) {
        SceneObject::Create().AddComponent<SpriteRenderer>().sprite = sprite;
    }
    for (auto _ : state) {
        Rendering::RenderFrame();
    }
    DestroyWorld();
}
BENCHMARK(CameraFrame)->Arg(180)->Arg(4320);

/// A script that captures a screen of 640 x 360 every frame, and drops the texture.
void PollCaptures(benchmark::State& state) {
    Screen::SetResolution(640, 360, true);
    for (auto _ : state) {
        // Declared before the function taken from it, and so destroyed after it.
        Scripting::Environment lua;
        // The local is dropped as the function returns, which leaves each texture to Lua's garbage
        // collector.
        const auto frame = lua.Run<Scripting::LuaFunction>(
            "return function() local capture = Engine.ScreenCapture.CaptureToTexture() end", "bench");
        Bench::CountResidentMemory(
            state, [&frame] { frame(); }, Bench::Sized(1'000, 100), Bench::Sized(100'000, 1'000));
    }
}
// One iteration, since CountResidentMemory is given its own numbers of calls.
BENCHMARK(PollCaptures)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    BindGraphics(Scripting::Registry::Default());
    return Bench::Run(argc, argv,
                      {{"camera frame, 4320 rows / 180", "CameraFrame/4320", "CameraFrame/180", 1.1},
                       {"resident memory polling screen captures, 100,000 / 1,000", "PollCaptures:MB late",
                        "PollCaptures:MB early", 1.1}});
}
