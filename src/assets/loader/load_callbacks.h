#pragma once

#include "core/vocabulary.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class AsyncOperation;
enum class LoadSceneMode;
} // namespace Engine

namespace Quarlow::Assets {

/// Names one request to the loader. Handles count up from 1; holders write 0 or -1 for none.
using LoadHandle = std::int64_t;

/// The asset is null after a failure. The bundle is the one that was used, which may be a region variant.
template <class T>
using LoadAssetCallBack = std::function<void(
    Ref<T> asset, LoadHandle handle, const std::string& assetBundleName, const std::string& assetName)>;

/// These two run once a frame while the operation is under way, and a last time when it is done.
using LoadSceneCallBack = std::function<void(const Engine::AsyncOperation& operation, LoadHandle handle,
                                             const std::string& assetBundleName, const std::string& sceneName,
                                             Engine::LoadSceneMode mode)>;
using UnLoadSceneCallBack =
    std::function<void(const Engine::AsyncOperation& operation, LoadHandle handle,
                       const std::string& assetBundleName, const std::string& sceneName)>;

/// Starts a routine on some component, as `Component::StartRoutine` does.
using StartRoutine = std::function<RoutineHandle(Routine routine)>;

} // namespace Quarlow::Assets
