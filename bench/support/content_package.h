#pragma once

#include "assets/loader/resource_loader.h"
#include "content/fs/mirv_fs.h"
#include "content/update/update_manager.h"
#include "engine/bundles/bundle_packer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/transform.h"
#include "support/scratch_folder.h"

#include <optional>
#include <stdexcept>

// For the benchmarks that load from bundles. They link the client and compile the scratch folder themselves.

namespace Bench {

inline void Step() {
    Engine::FrameLoop::RunFrame(0.02);
}

/// Ships the bundles as the package "main".
inline void WriteContent(const Testing::ScratchFolder& package, Engine::BundlePacker& packer) {
    package.Write(
        "gamedata/main/version.meta",
        R"({"name": "main", "version": 1, "fromversion": 0, "versionserver": [], "downloadserver": []})");
    packer.Write(package.Path("gamedata/main/resources"));
}

/// Mounts it, and steps until the resource loader has read its manifest. Raises when either fails.
inline void StartLoader() {
    using namespace Quarlow;
    using FileSystem::MirvFS;
    FileSystem::Update::UpdateManager::SetMainUpdateStateCheck(true);
    MirvFS::InitLogDelegate();
    const Task<bool> mounting = MirvFS::CreateResOverLayFileSystem("main");
    while (!mounting.IsCompleted()) {
        Step();
    }
    if (!mounting.Result()) {
        throw std::runtime_error("Cannot mount the package \"main\".");
    }
    const Ref<Component> host = SceneObject::Create().GetTransform();
    std::optional<bool> started;
    Assets::ResourceLoader::Init([host](Routine routine) { return host->StartRoutine(std::move(routine)); },
                                 [&started](bool success) { started = success; });
    while (!started) {
        Step();
    }
    if (!*started) {
        throw std::runtime_error("The resource loader cannot read its manifest.");
    }
}

} // namespace Bench
