#pragma once

#include "base/signal.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

/// A value handle to a loaded scene. It tests false when empty and once the scene is unloaded. Templates
/// lie in the empty scene.
class Scene {
public:
    Scene() = default;

    explicit operator bool() const;
    /// Empty for a handle that tests false.
    std::string Name() const;
    /// In the order in which they came.
    std::vector<Ref<SceneObject>> Roots() const;

    friend bool operator==(Scene, Scene) = default;

private:
    friend class Scenes;
    explicit Scene(int id) : id_(id) {}

    int id_ = 0;
};

/// The list of loaded scenes. content/scene_loader.h fills them from files.
class Scenes {
public:
    /// Adds an empty scene. It becomes the active one when there is none.
    static Scene Create(std::string name);
    /// Destroys the scene's objects at once and forgets it. The active scene passes to the oldest one left.
    static void Remove(Scene scene);

    /// Oldest first, without the survivors' scene.
    static std::vector<Scene> Loaded();
    /// The oldest loaded scene of that name.
    static Scene Find(std::string_view name);

    /// Where new root objects go. An unnamed scene is made when none is loaded.
    static Scene Active();
    /// False for a scene that is not loaded, and for the survivors' scene.
    static bool SetActive(Scene scene);

    /// Holds the objects that survive scene changes.
    static Scene Survivors();

    /// Tells every running component and then the listeners of `OnLoaded`.
    static void AnnounceLoaded(Scene scene, LoadSceneMode mode);
    static Signal<Scene, LoadSceneMode>& OnLoaded();
    /// Scaled seconds since a scene was last loaded in single mode.
    static double TimeSinceLoad();

private:
    friend class SceneObject;
    static void AddRoot(Scene scene, SceneObject& root);
    static void RemoveRoot(Scene scene, SceneObject& root);
};

} // namespace Engine
