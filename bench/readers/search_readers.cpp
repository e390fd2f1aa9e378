#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/animation/animator.h"
#include "engine/graphics/texture_pool.h"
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

const int kBaseTemporaries = Bench::Sized(300, 10);
const int kBasePlays = Bench::Sized(300, 10);

/// Temporary render textures that scripts take, all out at once, then given back one by one.
void TakeTemporaries(benchmark::State& state) {
    StartEngine();
    for (auto _ : state) {
        std::vector<Ref<RenderTexture>> out;
        for (int i = 0; i < Count(state, kBaseTemporaries); ++i) {
            out.push_back(TexturePool::Take({1, 1}));
        }
        for (const Ref<RenderTexture> texture : out) {
            TexturePool::GiveBack(texture);
        }
    }
}
BENCHMARK(TakeTemporaries)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Clips that scripts play on one animator (an animation from a bundle each), all of them kept playing.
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
    return {Growth("temporary render textures, all out, given back", "TakeTemporaries"),
            Growth("clips played on one animator, all kept", "PlayClips")};
}
