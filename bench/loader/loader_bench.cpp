/*
 * Checks that the number of loaded bundles hardly matters for loading and releasing an asset
 * again, and measures how an idle frame grows with it. Both benchmarks begin with KeepLoaded,
 * which resets the loader and loads the first bundles of a package with 2,000 of them. That
 * package, the higher limit on open files, the engine and the loader have to be in place before.
 */
#include "app/root/client.h"
#include "assets/loader/resource_loader.h"
#include "content/update/update_manager.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/engine.h"
#include "engine/scene/content/text_asset.h"
#include "support/allocation_counter.h"
#include "support/content_package.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

#include <sys/resource.h>

namespace {

using namespace Quarlow;
using Assets::ResourceLoader;

constexpr int kMostBundles = 2000;

Assets::LoadHandle Load(const std::string& bundle) {
    return ResourceLoader::LoadAssetSync<Engine::TextAsset>(bundle, "text").handle;
}

/// Whether every one loaded.
bool KeepLoaded(std::int64_t bundles) {
    // Starts from an empty loader, so that a run with 20 bundles does not inherit those of a
    // larger one.
    ResourceLoader::OnDestroy();
    bool loaded = true;
    for (std::int64_t i = 0; i < bundles; ++i) {
        // The load stands to the left of &&, so it still happens after an earlier one has failed.
        // The handle is dropped without a release, which leaves the bundle loaded.
        loaded = ResourceLoader::LoadAssetSync<Engine::TextAsset>(std::to_string(i), "text").asset && loaded;
    }
    return loaded;
}

void WarmLoadAndRelease(benchmark::State& state) {
    if (!KeepLoaded(state.range(0))) {
        return state.SkipWithError("Cannot load the bundles.");
    }
    for (auto _ : state) {
        // Bundle 10 is among the first 20, so it is already loaded in both sizes.
        ResourceLoader::ReleaseAsset(Load("10"));
    }
}
BENCHMARK(WarmLoadAndRelease)->Arg(20)->Arg(kMostBundles);

void IdleFrame(benchmark::State& state) {
    if (!KeepLoaded(state.range(0))) {
        return state.SkipWithError("Cannot load the bundles.");
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        // One counter per frame, so that the sum holds what the steps allocate. It is the total
        // over all iterations, not an average per frame.
        const Testing::AllocationCounter counter;
        Bench::Step();
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->Arg(20)->Arg(kMostBundles);

void WritePackage(const Testing::ScratchFolder& package) {
    package.Write("app.json", "{}");
    Engine::BundlePacker packer;
    for (int i = 0; i < kMostBundles; ++i) {
        packer.Add(std::to_string(i), "text.txt", "text");
    }
    Bench::WriteContent(package, packer);
}

/// Each loaded bundle keeps its file open.
void AllowManyOpenFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A process may raise its soft limit as far as the hard one without special rights. The usual
    // soft limit of 1024 would not do for 2,000 bundles.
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
    Bench::StartLoader();
    const int status =
        Bench::Run(argc, argv,
                   {{"warm load and release, 2,000 bundles / 20", "WarmLoadAndRelease/2000",
                     "WarmLoadAndRelease/20", 1.5},
                    {"idle frame, 2,000 bundles / 20", "IdleFrame/2000", "IdleFrame/20", 100}});
    Engine::Shutdown();
    return status;
}
