#pragma once

#include "engine/scene/type_info.h"

namespace Engine {

class AssetResolver;

/// The assets built into the application package, named as in any `AssetLibrary`. Main thread only.
class Resources {
public:
    /// Takes the resources from that folder from now on, and destroys those loaded before. Until this is
    /// called there are none.
    static void Open(const std::string& folder);

    /// Null when there is none of that name and type. A template is a `SceneObject`. Raises for a broken
    /// file.
    static AssetRef<Object> Load(std::string_view name, const TypeInfo& type);
    template <class T>
    static AssetRef<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }
    /// As `Load`, but raises `NullReference`, naming the folder, when there is none.
    static AssetRef<Object> Require(std::string_view name, const TypeInfo& type);
    template <class T>
    static AssetRef<T> Require(std::string_view name) {
        return Require(name, TypeOf<T>()).template As<T>();
    }
    /// The path of the file that made a loaded resource, as errors name it.
    static std::string PathOf(Ref<Object> asset);
    /// Every one of that type in and below the folder, in the order of their paths.
    static std::vector<AssetRef<Object>> LoadAll(std::string_view folder, const TypeInfo& type);
    /// Destroys a loaded resource; the next load reads it again. Other objects are ignored.
    static void Unload(Ref<Object> asset);

    /// Resolves addresses among the resources. It lives as long as the program.
    static AssetResolver& Resolver();
};

} // namespace Engine
