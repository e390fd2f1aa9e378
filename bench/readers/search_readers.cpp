#include "app/root/client.h"
#include "base/async/main_thread.h"
#include "engine/animation/animator.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "growth.h"
#include "ui/content/content_host.h"
#include "ui/content/ui_effect.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

/// A host whose pieces are added as a script's loads add them, but load nothing.
class BenchHost final : public Quarlow::ContentHost {
public:
    static Description<BenchHost> Describe() {
        return Declare<BenchHost, Quarlow::ContentHost>("Bench.ContentHost");
    }

    void Add(Quarlow::ContentHandle handle) { AddPiece<Quarlow::UIEffect>(handle, "Effect"); }

private:
    void Adopt(SceneObject&) override {}
};

void StartEngine() {
    static const bool started = [] {
        MainThread::Claim();
        Quarlow::RegisterClient();
        RegisterType<BenchHost>();
        return true;
    }();
    (void)started;
}

int Count(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

const int kBaseTemporaries = Bench::Sized(300, 10);
const int kBasePlays = Bench::Sized(300, 10);
const int kBaseEffects = Bench::Sized(300, 10);
const int kBaseShaders = Bench::Sized(100, 10);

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

/// Clips played on one animator and all given up, after which a script asks for the current clip as often.
void AskClipsAfterRelease(benchmark::State& state) {
    StartEngine();
    const Ref<SceneObject> object = SceneObject::Create("Bench");
    Animator& animator = object->AddComponent<Animator>();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<ClipGraph>> playing;
        for (int i = 0; i < Count(state, kBasePlays); ++i) {
            playing.push_back(animator.PlayClip(nullptr));
        }
        playing.clear();
        state.ResumeTiming();
        for (int i = 0; i < Count(state, kBasePlays); ++i) {
            benchmark::DoNotOptimize(animator.CurrentClips(0));
        }
    }
    DestroyImmediate(object);
}
BENCHMARK(AskClipsAfterRelease)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Effects that a script adds to one host, as many as it likes, all kept.
void AddEffects(benchmark::State& state) {
    StartEngine();
    for (auto _ : state) {
        state.PauseTiming();
        const Ref<SceneObject> object = SceneObject::Create("Bench");
        auto& host = object->AddComponent<BenchHost>();
        state.ResumeTiming();
        for (int i = 0; i < Count(state, kBaseEffects); ++i) {
            host.Add(i + 1);
        }
        state.PauseTiming();
        DestroyImmediate(object);
        state.ResumeTiming();
    }
}
BENCHMARK(AddEffects)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Shaders that content brings (each one a bundle's shader file names), then found by name as each material
/// that names one does.
void FindShaders(benchmark::State& state) {
    StartEngine();
    std::vector<std::string> names;
    for (int i = 0; i < Count(state, kBaseShaders); ++i) {
        names.push_back("Bench/Shader " + std::to_string(i));
    }
    for (auto _ : state) {
        std::vector<AssetRef<Shader>> shaders;
        for (const std::string& name : names) {
            shaders.push_back(Shader::Create(name));
        }
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(Shader::Find(name));
        }
        state.PauseTiming();
        shaders.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(FindShaders)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

std::vector<Bench::Ratio> Readers::SearchRatios() {
    return {Growth("temporary render textures, all out, given back", "TakeTemporaries"),
            Growth("clips played on one animator, all kept", "PlayClips"),
            Growth("the current clip asked after as many clips given up", "AskClipsAfterRelease"),
            Growth("effects added to one host", "AddEffects"),
            Growth("shaders from content, found by name", "FindShaders")};
}
