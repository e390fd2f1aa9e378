#pragma once

#include "base/json_fwd.h"
#include "engine/scene/content/field_reader.h"

#include <memory>

namespace Engine {

class AssetResolver;
class ObjectNames;
class SceneObject;

/// A parsed JSON content file.
class ContentDocument {
public:
    /// `file` names it in errors. The resolver must outlive every read. Raises `ContentError`.
    ContentDocument(std::string file, std::string_view text, AssetResolver& assets);
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;
    ~ContentDocument();

    FieldReader Root() const { return {*this, json_.get()}; }
    const std::string& File() const { return file_; }
    AssetResolver& Assets() const { return assets_; }

private:
    std::string file_;
    std::unique_ptr<const Json> json_;
    AssetResolver& assets_;
};

/// The object of a scene or template whose description is being read.
struct ObjectContext {
    Ref<SceneObject> object;
    /// The roots of its scene; null in a template.
    const std::vector<Ref<SceneObject>>* sceneRoots = nullptr;
    /// Finds the steps of paths, for the whole tree being read.
    ObjectNames* names = nullptr;
};

} // namespace Engine
