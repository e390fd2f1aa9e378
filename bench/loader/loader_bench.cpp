#include "app/root/client.h"
#include "assets/loader/resource_loader.h"
#include "content/fs/mirv_fs.h"
#include "content/update/update_manager.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/engine.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/allocation_counter.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

#include <sys/resource.h>

namespace {

using namespace Quarlow;
using Assets::ResourceLoader;
using FileSystem::MirvFS;

constexpr int kMostBundles = 2000;

void Step() {
    Engine::FrameLoop::RunFrame(0.02);
}

Assets::LoadHandle Load(const std::string& bundle) {
    return ResourceLoader::LoadAssetSync<Engine::TextAsset>(bundle, "text").handle;
}

void KeepLoaded(std::int64_t bundles) {
    ResourceLoader::OnDestroy();
    for (std::int64_t i = 0; i < bundles; ++i) {
        Load(std::to_string(i));
    }
}

void WarmLoadAndRelease(benchmark::State& state) {
    KeepLoaded(state.range(0));
    for (auto _ : state) {
        ResourceLoader::ReleaseAsset(Load("10"));
    }
}
BENCHMARK(WarmLoadAndRelease)->Arg(20)->Arg(kMostBundles);

void IdleFrame(benchmark::State& state) {
    KeepLoaded(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const Testing::AllocationCounter counter;
        Step();
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->Arg(20)->Arg(kMostBundles);

void WritePackage(const Testing::ScratchFolder& package) {
    package.Write("app.json", "{}");
    package.Write(
        "gamedata/main/version.meta",
        R"({"name": "main", "version": 1, "fromversion": 0, "versionserver": [], "downloadserver": []})");
    Engine::BundlePacker packer;
    for (int i = 0; i < kMostBundles; ++i) {
        packer.Add(std::to_string(i), "text.txt", "text");
    }
    packer.Write(package.Path("gamedata/main/resources"));
}

void StartLoader() {
    MirvFS::InitLogDelegate();
    Quarlow::FileSystem::Update::UpdateManager::SetMainUpdateStateCheck(true);
    for (const Task<bool> mounting = MirvFS::CreateResOverLayFileSystem("main"); !mounting.IsCompleted();) {
        Step();
    }
    const Ref<Component> host = SceneObject::Create().GetTransform();
    bool started = false;
    ResourceLoader::Init([host](Routine routine) { return host->StartRoutine(std::move(routine)); },
                         [&started](bool) { started = true; });
    while (!started) {
        Step();
    }
}

/// Each loaded bundle keeps its file open.
void AllowManyOpenFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

int main(int argc, char** argv) {
    const Testing::ScratchFolder package;
    const Testing::ScratchFolder data;
    WritePackage(package);
    AllowManyOpenFiles();
    RegisterClient();
    Engine::Start({.packagePath = package.Path(), .dataPath = data.Path()});
    StartLoader();
    const int status =
        Bench::Run(argc, argv,
                   {{"warm load and release, 2,000 bundles / 20", "WarmLoadAndRelease/2000",
                     "WarmLoadAndRelease/20", 1.5},
                    {"idle frame, 2,000 bundles / 20", "IdleFrame/2000", "IdleFrame/20", 100}});
    Engine::Shutdown();
    return status;
}
