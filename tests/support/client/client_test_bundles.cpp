/*
 * Packs test bundles, starts the resource loader on them and checks that they are let go again.
 * Packing remembers the path of every shipped file, and the release check compares those paths
 * with the process's open descriptors, alongside the loader's own counts.
 */
#include "support/client/client_test.h"

#include "assets/loader/asset_buffer.h"
#include "assets/loader/mirv_fs_helper.h"
#include "assets/loader/resource_loader.h"
#include "base/format.h"
#include "content/fs/mirv_fs.h"
#include "engine/bundles/bundle_manifest.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/scene/content/inline_content.h"

namespace Testing {
namespace {

using Quarlow::Assets::MirvFSHelper;
using Quarlow::Assets::ResourceLoader;

/// The loader's pace is counted in frames, and no queue of a test lasts this long.
constexpr int kFramesToDrain = 200;

/// What the first scene provides in the game.
constexpr std::string_view kLoaderHost = R"({
    "name": "Loader",
    "components": {"Quarlow.AssetsCache.AssetBuffer": {"BufferContainer": "Parked"}},
    "children": [{"name": "Parked", "active": false}]
})";

} // namespace

void ClientTest::PackBundles(const Bundles& bundles) {
    Engine::BundlePacker packer;
    // The manifest is a bundle too and is shipped with the others, even when the test gives no
    // bundles.
    std::vector<std::string> names = {std::string(Engine::BundleManifest::kBundleName)};
    for (const auto& [bundle, files] : bundles) {
        names.push_back(bundle);
        for (const auto& [path, bytes] : files) {
            packer.Add(bundle, path, bytes);
        }
    }
    const ScratchFolder packed;
    packer.Write(packed.Path());
    for (const std::string& name : names) {
        const auto [packageName, path] = MirvFSHelper::Locate(name);
        // The links in /proc/self/fd hold resolved paths, so a path that still went through a
        // symbolic link would never match.
        bundleFiles_.insert(std::filesystem::canonical(
            WriteContent(Base::Format("{0}:{1}", packageName, path), packed.Read(name))));
    }
}

void ClientTest::StartLoader(const Bundles& bundles) {
    PackBundles(bundles);
    // "main" is mounted even if no bundle lies in it.
    std::set<std::string> packages = {"main"};
    for (const auto& [bundle, files] : bundles) {
        packages.insert(MirvFSHelper::Locate(bundle).package);
    }
    for (const std::string& name : packages) {
        // A package that the test has mounted already is left alone.
        if (!Quarlow::FileSystem::MirvFS::GetVersionMeta(name)) {
            MountContent(name);
        }
    }

    // The host object has to exist before the next statement asks for the AssetBuffer instance,
    // which runs the loader's routines.
    Engine::ReadObject(kLoaderHost)->KeepAcrossScenes();
    const auto start = [host = Quarlow::AssetsCache::AssetBuffer::Instance()](Engine::Routine routine) {
        return host->StartRoutine(std::move(routine));
    };
    // Shared with the callback, which may still be called after this method has returned because
    // the wait failed.
    const auto started = std::make_shared<bool>(false);
    ResourceLoader::Init(start, [started](bool) { *started = true; });
    ASSERT_TRUE(StepUntil([&started] { return *started; }));
}

int ClientTest::OpenBundleFiles() const {
    int count = 0;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor can close between the listing and this read. The error then gives an empty
        // path, which matches no bundle, instead of an exception.
        std::error_code closedMeanwhile;
        count += bundleFiles_.contains(std::filesystem::read_symlink(descriptor, closedMeanwhile));
    }
    return count;
}

testing::AssertionResult ClientTest::AllBundlesReleased() const {
    for (int frame = 0; frame < kFramesToDrain; ++frame) {
        Step();
        // Both must hold after the same frame: the loader may have dropped its count while a file
        // is still open, or the reverse.
        if (ResourceLoader::GetDebugInfo().assetBundleInfo.empty() && OpenBundleFiles() == 0) {
            return testing::AssertionSuccess();
        }
    }
    testing::AssertionResult failure = testing::AssertionFailure() << OpenBundleFiles() << " files are open";
    for (const auto& info : ResourceLoader::GetDebugInfo().assetBundleInfo) {
        failure << "\n"
                << info.assetBundleName << " has the count " << info.refCount << ", with requests for "
                << testing::PrintToString(info.assetNames);
    }
    return failure;
}

} // namespace Testing
