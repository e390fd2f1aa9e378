#pragma once

#include "engine/scene/content/content_document.h"
#include "engine/scene/content/object_names.h"
#include "engine/scene/scene_object.h"

#include <deque>

namespace Engine {

/// Builds the objects of a scene or template, outside any scene. It takes two steps, so that every target of
/// a reference exists before a field is read. Destroys what it built, unless `Finish` returned.
class TreeReader {
public:
    TreeReader() = default;
    TreeReader(const TreeReader&) = delete;
    TreeReader& operator=(const TreeReader&) = delete;
    ~TreeReader();

    /// The first step, one of these: objects and components. A template's root is called `name` unless the
    /// file says otherwise.
    SceneObject& BuildTemplate(const FieldReader& root, const std::string& name);
    void BuildScene(const FieldReader& root);

    /// The second step: fields, then the hooks after loading. Hands the roots over.
    std::vector<Ref<SceneObject>> Finish();

private:
    struct Entry {
        Ref<Component> component;
        FieldReader fields;
    };

    struct Node {
        ObjectContext context;
        FieldReader description;
        std::vector<Entry> entries;
    };

    SceneObject& BuildObject(const FieldReader& description, SceneObject* parent, std::string name);
    static void AddComponents(Node& node, const FieldReader& components);
    static void ReadFields(const Node& node);
    static void RunHooks(const Node& node);

    std::vector<Ref<SceneObject>> roots_;
    ObjectNames names_{nullptr};
    /// Parents first. Readers point into the nodes, so these must not move.
    std::deque<Node> nodes_;
    bool isScene_ = false;
};

} // namespace Engine
