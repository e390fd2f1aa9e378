/*
 * Loads scenes at once or through a queue of jobs that the frame loop works off. Either way the
 * roots are built first, and `Activate` then creates the scene, removes the earlier ones for a
 * single load and moves the roots in. Each call from the loading phase runs one step of the first
 * job, so a queued load takes two steps and an unload one.
 */
#include "engine/scene/content/scene_loader.h"

#include "base/errors.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/package_file.h"

#include <deque>
#include <filesystem>

namespace Engine {
namespace {

/// The progress of a load whose scene is built and waits for the next frame.
constexpr float kBuiltProgress = 0.9F;

struct Job {
    std::shared_ptr<AsyncOperation> operation;
    /// One frame's work. Returns whether there is more.
    std::function<bool()> step;
};

std::deque<Job>& Jobs() {
    static std::deque<Job> jobs;
    return jobs;
}

void StepFirstJob() {
    if (Jobs().empty()) {
        return;
    }
    // Held outside the queue while its step runs, so that a step which clears the queue does not
    // destroy its own job.
    Job job = std::move(Jobs().front());
    Jobs().pop_front();
    // Stays false when the step throws, so a failed job completes and is not tried again.
    bool more = false;
    Guarded([&] { more = job.step(); });
    if (more) {
        // Back to the front, so that no later job overtakes one that is half done.
        Jobs().push_front(std::move(job));
    } else {
        job.operation->Complete();
    }
}

void Enqueue(Job job) {
    static bool stepping = false;
    // `exchange` gives the old value, so only the first job ever queued registers the step.
    if (!std::exchange(stepping, true)) {
        FrameLoop::AddStep(FramePhase::Loading, StepFirstJob);
    }
    Jobs().push_back(std::move(job));
}

struct BuiltScene {
    std::string name;
    std::vector<Ref<SceneObject>> roots;
};

Scene Activate(const BuiltScene& built, LoadSceneMode mode) {
    // Taken before the new scene is created, so that the list holds only scenes to remove.
    const std::vector<Scene> earlier = Scenes::Loaded();
    const Scene scene = Scenes::Create(built.name);
    if (mode == LoadSceneMode::Single) {
        Scenes::SetActive(scene);
        for (auto old = earlier.rbegin(); old != earlier.rend(); ++old) {
            Scenes::Remove(*old);
        }
    }
    SceneObject::MoveAllToScene(built.roots, scene);
    Scenes::AnnounceLoaded(scene, mode);
    return scene;
}

} // namespace

Scene SceneLoader::Load(const SceneAsset& asset, LoadSceneMode mode) {
    return Activate({asset.Name(), asset.Build()}, mode);
}

Scene SceneLoader::LoadFile(const std::string& path, LoadSceneMode mode) {
    const AssetRef<SceneAsset> asset =
        MakeAsset<SceneAsset>(path, ReadPackageFile(path), Resources::Resolver());
    const std::string fileName = std::filesystem::path(path).filename().string();
    // "start.scene.json" gives "start"; without a dot the whole file name is taken.
    asset->SetName(fileName.substr(0, fileName.find('.')));
    return Load(*asset, mode);
}

std::shared_ptr<SceneLoader::Operation> SceneLoader::LoadAsync(AssetRef<SceneAsset> asset,
                                                               LoadSceneMode mode) {
    const auto operation = std::make_shared<Operation>();
    // `built` carries the result from one step to the next: the first call fills it and asks for
    // another, the second activates it.
    auto step = [operation, asset, mode, built = std::optional<BuiltScene>()]() mutable {
        if (built) {
            operation->scene = Activate(*built, mode);
            return false;
        }
        // Checked when the job runs, since the asset may have gone while it waited.
        if (!asset) {
            throw NullReference("The scene to load is missing, or its bundle was unloaded.");
        }
        built = BuiltScene{asset->Name(), asset->Build()};
        operation->SetProgress(kBuiltProgress);
        return true;
    };
    Enqueue({operation, std::move(step)});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadAsync(Scene scene) {
    if (!scene) {
        return nullptr;
    }
    const auto operation = std::make_shared<AsyncOperation>();
    const auto step = [scene] {
        Scenes::Remove(scene);
        return false;
    };
    Enqueue({operation, step});
    return operation;
}

void SceneLoader::CancelAll() {
    Jobs().clear();
}

} // namespace Engine
