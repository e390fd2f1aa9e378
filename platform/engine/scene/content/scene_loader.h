#pragma once

#include "engine/scene/async_operation.h"
#include "engine/scene/content/scene_asset.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Loads and unloads scenes. Main thread only.
///
/// A scene is built whole before anything else changes, so a broken file leaves the loaded scenes as they
/// were. A single load then makes it the active scene and removes all others. Last, its components wake and
/// it is announced.
class SceneLoader {
public:
    /// A load that is under way.
    struct Operation : AsyncOperation {
        /// Once done, the new scene; empty when the load failed.
        Scene scene;
    };

    /// Loads now. Raises `ContentError`.
    static Scene Load(const SceneAsset& asset, LoadSceneMode mode = LoadSceneMode::Single);
    /// The same from a file of the package that lies in no library, such as the first scene, and refers to
    /// built-in resources: read as `ReadPackageFile` reads it. The scene's name is the file's, up to the
    /// first dot. Also raises `IoError`.
    static Scene LoadFile(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);

    /// Asynchronous loads and unloads run one after another, and never end inside the call. A load that fails
    /// says why in the engine log, and is done all the same.
    static std::shared_ptr<Operation> LoadAsync(AssetRef<SceneAsset> asset, LoadSceneMode mode);
    /// Null for a scene that is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadAsync(Scene scene);

    /// Drops the work that is waiting, whose operations then never end. For shutdown.
    static void CancelAll();
};

} // namespace Engine
