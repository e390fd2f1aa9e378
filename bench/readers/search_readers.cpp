#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/animation/animator.h"
#include "engine/graphics/shader.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/scene_object.h"
#include "growth.h"

#include <memory>
#include <vector>

namespace {

using namespace Engine;

void StartEngine() {
    static const bool started = [] {
        MainThread::Claim();
        Quarlow::RegisterClient();
        return true;
    }();
    (void)started;
}

int Count(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

const int kBaseShaders = Bench::Sized(300, 10);
const int kBasePlays = Bench::Sized(300, 10);

/// Shaders that content makes, each of them published where a lookup by name finds it, all alive at once.
void CreateShaders(benchmark::State& state) {
    StartEngine();
    for (auto _ : state) {
        std::vector<AssetRef<Shader>> shaders;
        for (int i = 0; i < Count(state, kBaseShaders); ++i) {
            shaders.push_back(Shader::Create("Bench/Shader"));
        }
        state.PauseTiming();
        shaders.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateShaders)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Clips that scripts play on one animator, all of them kept playing.
void PlayClips(benchmark::State& state) {
    StartEngine();
    const Ref<SceneObject> object = SceneObject::Create("Bench");
    Animator& animator = object->AddComponent<Animator>();
    for (auto _ : state) {
        std::vector<std::shared_ptr<ClipGraph>> playing;
        for (int i = 0; i < Count(state, kBasePlays); ++i) {
            playing.push_back(animator.PlayClip(nullptr));
        }
        state.PauseTiming();
        playing.clear();
        state.ResumeTiming();
    }
    DestroyImmediate(object);
}
BENCHMARK(PlayClips)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

std::vector<Bench::Ratio> Readers::SearchRatios() {
    return {Growth("shaders created, all alive", "CreateShaders"),
            Growth("clips played on one animator, all kept", "PlayClips")};
}
