/*
 * Builds a tree of objects from a parsed description in two stages. `BuildTemplate` or
 * `BuildScene` creates the objects with their components, and keeps a node for each with what is
 * still to be read. `Finish` then reads the properties and fields, runs the load hooks and hands
 * over the roots. Until that succeeds the roots belong to the reader, which destroys them if an
 * error ends the work early.
 */
#include "engine/scene/content/tree_reader.h"

#include "engine/scene/content/component_claims.h"
#include "engine/scene/content/field_codecs.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

template <class Value>
Value ValueOf(const FieldReader& reader) {
    Value value{};
    FieldCodec<Value>::Read(reader, value);
    return value;
}

/// Reads any member of an object's description but its components and children.
void ReadProperty(SceneObject& object, const FieldReader& member) {
    const std::string_view key = member.Key();
    if (key == "tag") {
        object.SetTag(member.Text());
    } else if (key == "layer") {
        object.SetLayer(member.Layer());
    } else if (key == "active") {
        object.SetActive(ValueOf<bool>(member));
    } else if (key == "hideFlags") {
        object.SetHideFlags(ValueOf<HideFlags>(member));
    } else if (key == "static") {
        object.SetStatic(ValueOf<bool>(member));
    } else if (key == "position") {
        object.GetTransform().SetLocalPosition(ValueOf<Vector3>(member));
    } else if (key == "rotation") {
        object.GetTransform().SetLocalRotation(ValueOf<Quaternion>(member));
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(ValueOf<Vector3>(member));
    } else if (key != "name" && key != "components" && key != "children") {
        // The three names excluded above are handled by `BuildObject` and pass here without
        // effect.
        member.Fail("unknown field");
    }
}

} // namespace

TreeReader::~TreeReader() {
    for (Ref<SceneObject> root : roots_) {
        DestroyImmediate(root);
    }
}

SceneObject& TreeReader::BuildTemplate(const FieldReader& root, const std::string& name) {
    return BuildObject(root, nullptr, name);
}

void TreeReader::BuildScene(const FieldReader& root) {
    // Set before any object is built, together with the names, since the context of each node is
    // made from both.
    isScene_ = true;
    names_ = ObjectNames(&roots_);
    for (const FieldReader& member : root.Members()) {
        if (member.Key() != "objects") {
            member.Fail("unknown field");
        }
        for (const FieldReader& object : member.Elements()) {
            BuildObject(object, nullptr, "");
        }
    }
}

std::vector<Ref<SceneObject>> TreeReader::Finish() {
    CallbackScope scope;
    // All objects and components exist by now, so a field may refer to one that the text describes
    // later.
    for (const Node& node : nodes_) {
        ReadFields(node);
    }
    // Apart from the first loop, so that a hook finds the fields of the whole tree read.
    for (const Node& node : nodes_) {
        RunHooks(node);
    }
    // Leaves the reader with no roots, so its destructor spares those handed over.
    return std::exchange(roots_, {});
}

SceneObject& TreeReader::BuildObject(const FieldReader& description, SceneObject* parent, std::string name) {
    // A name in the description takes the place of the one passed in.
    if (const auto member = description.Member("name")) {
        name = member->Text();
    }
    SceneObject& object = parent ? SceneObject::CreateChild(*parent, std::move(name))
                                 : *roots_.emplace_back(SceneObject::CreateTemplate(std::move(name)));
    Node& node = nodes_.emplace_back(Node{{object, isScene_ ? &roots_ : nullptr, &names_}, description, {}});
    // Replaces the plain description with one for this object, which needs the context stored in
    // the node and so can be made only now.
    node.description = description.ForObject(node.context);

    if (const auto components = node.description.Member("components")) {
        AddComponents(node, components->ForObject(node.context));
    }
    if (const auto children = node.description.Member("children")) {
        for (const FieldReader& child : children->Elements()) {
            BuildObject(child, &object, "");
        }
    }
    return object;
}

void TreeReader::AddComponents(Node& node, const FieldReader& components) {
    if (!components.IsRecord()) {
        components.FailExpecting("\"components\" to be a record of fields by type name");
    }
    ComponentClaims claims(*node.context.object);
    for (const FieldReader& member : components.Members()) {
        const TypeInfo& type = member.TypeNamed(member.Key(), TypeOf<Component>());
        // A list stands for several components of one type and anything else for one: two records
        // in a list make two claims.
        for (const FieldReader& fields : member.IsList() ? member.Elements() : std::vector{member}) {
            try {
                // The fields are only noted here; `ReadFields` reads them once the tree is whole.
                node.entries.push_back({claims.Claim(type), fields});
            } catch (...) {
                fields.Rethrow();
            }
        }
    }
}

void TreeReader::ReadFields(const Node& node) {
    for (const FieldReader& member : node.description.Members()) {
        ReadProperty(*node.context.object, member);
    }
    for (const auto& [component, fields] : node.entries) {
        Object& owner = *component;
        owner.Type().fields.Read(&owner, fields);
    }
}

void TreeReader::RunHooks(const Node& node) {
    try {
        const auto components = node.context.object->Components();
        // Goes through a copy of the list, which stays valid if a hook adds or removes components.
        // It covers all of the object's components, also those that the text does not name.
        for (Ref<Object> component : std::vector(components.begin(), components.end())) {
            component->Type().fields.RunAfterLoad(component.Get());
        }
    } catch (...) {
        node.description.Rethrow();
    }
}

} // namespace Engine
