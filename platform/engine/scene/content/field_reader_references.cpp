/*
 * Turns references in a content file into objects, components and assets. A text is either an
 * address, which goes to the document's AssetResolver, or a path that is followed from the object
 * being read; the field's type and a leading "@" decide which. A record makes a new asset in
 * place, first created empty and then filled from the same reader. Paths need the ObjectContext
 * that ForObject attaches, and its names must be set before a path with a named step is followed.
 */
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/content/asset_resolver.h"
#include "engine/scene/content/content_document.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/content/field_reader.h"
#include "engine/scene/content/object_names.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Engine {
namespace {

Ref<SceneObject> FindObject(const ObjectContext& from, std::string_view path) {
    // Null stands for the level above the roots of a scene.
    Ref<SceneObject> place = from.object;
    // In a scene the search starts above the roots, so the first name picks a root; in a template
    // it starts at the root itself.
    if (path.starts_with('/')) {
        place = from.sceneRoots ? nullptr : &place->Root();
    }
    for (const std::string& step : Split(path, '/', EmptyParts::Drop)) {
        if (step == "..") {
            // In a scene ".." from a root leads to null, so "../B" looks for B among the roots.
            // Another ".." from there fails, as does one from a template's root.
            if (!place || (!place->Parent() && !from.sceneRoots)) {
                return nullptr;
            }
            place = place->Parent();
        } else if (step != ".") {
            place = from.names->Find(place, step);
            if (!place) {
                return nullptr;
            }
        }
    }
    return place;
}

Ref<Component> FindComponent(const SceneObject& object, const TypeInfo& type, int index) {
    for (Ref<Component> component : object.Components()) {
        // The index drops only on a match: with 1, the first match is passed over and the second
        // returned. Derived types match too.
        if (component->Type().IsA(type) && index-- == 0) {
            return component;
        }
    }
    return nullptr;
}

} // namespace

const TypeInfo& FieldReader::TypeNamed(std::string_view name, const TypeInfo& base) const {
    const TypeInfo* type = name == base.name ? &base : FindType(name);
    if (!type) {
        Fail(Format("unknown type {0}", Quote(name)));
    }
    if (!type->IsA(base)) {
        Fail(Format("{0} is no {1}", name, base.name));
    }
    return *type;
}

Ref<Object> FieldReader::Reference(const TypeInfo& type) const {
    if (IsNull()) {
        return nullptr;
    }
    if (!IsText()) {
        FailExpecting(Format("a reference to a {0}", type.name));
    }
    const std::string text = Text();
    if (text.starts_with('@')) {
        return Resolve(std::string_view(text).substr(1), type);
    }
    // An asset field takes its address with or without "@". For objects and components, a text
    // without it is a path in the same tree.
    return type.IsA(TypeOf<Asset>()) ? Resolve(text, type) : FollowPath(text, type);
}

AssetRef<Object> FieldReader::CountedReference(const TypeInfo& type) const {
    if (!IsRecord()) {
        return Reference(type);
    }
    AssetRef<Object> asset = CreateAsset(type);
    FillAsset(*asset);
    return asset;
}

AssetRef<Object> FieldReader::CreateAsset(const TypeInfo& base) const {
    const std::optional<FieldReader> name = Member(kTypeKey);
    const TypeInfo& type = name ? name->TypeNamed(name->Text(), base) : base;
    // Asset itself is refused, whether or not it can be constructed, as is a type without a
    // construct function.
    if (&type == &TypeOf<Asset>() || !type.IsA(TypeOf<Asset>()) || !type.construct) {
        Fail(Format("cannot make an asset of {0}; {1:q} must name a concrete asset type", type.name,
                    kTypeKey));
    }
    return MakeAsset(type);
}

void FieldReader::FillAsset(Object& asset) const {
    try {
        asset.Type().fields.Read(&asset, *this);
        // Runs once the fields are filled; an error from the hook gains this place just as one
        // from a field does.
        asset.Type().fields.RunAfterLoad(&asset);
    } catch (...) {
        Rethrow();
    }
}

Ref<Object> FieldReader::Resolve(std::string_view address, const TypeInfo& type) const {
    const bool wantsComponent = type.IsA(TypeOf<Component>());
    Ref<Object> found;
    try {
        // For a component the resolver is asked for the object of a template, and the component is
        // taken from that below.
        found = document_->Assets().Resolve(address, wantsComponent ? TypeOf<SceneObject>() : type);
    } catch (const std::exception& exception) {
        Fail(exception.what());
    }
    if (found && wantsComponent) {
        found = found.As<SceneObject>()->GetComponent(type);
        if (!found) {
            Fail(Format("the template {0} has no {1}", Quote(address), type.name));
        }
    }
    if (found && !found->Type().IsA(type)) {
        Fail(Format("{0} is no {1}", Quote(address), type.name));
    }
    return found;
}

Ref<Object> FieldReader::FollowPath(std::string_view text, const TypeInfo& type) const {
    if (!object_) {
        FailExpecting("an address that starts with \"@\", as this file has no objects");
    }
    const std::size_t colon = text.rfind(':');
    const std::string_view path = text.substr(0, colon);
    const Ref<SceneObject> object = FindObject(*object_, path);
    if (!object) {
        Fail(Format("no object at {0}", Quote(path)));
    }
    // A field of type SceneObject, or of one of its bases, takes the object itself; others go on
    // to look for a component.
    if (colon == std::string_view::npos && TypeOf<SceneObject>().IsA(type)) {
        return object;
    }

    const TypeInfo* wanted = &type;
    std::optional<int> index = 0;
    // In "Arm/Hand:Light#1" the path is "Arm/Hand", the type Light and the index 1, which means
    // the second Light. Without "#" the index is 0, and without a colon the field's own type is
    // sought.
    if (colon != std::string_view::npos) {
        const std::string_view choice = text.substr(colon + 1);
        const std::size_t hash = choice.find('#');
        wanted = &TypeNamed(choice.substr(0, hash), type);
        if (hash != std::string_view::npos) {
            index = TryParse<int>(choice.substr(hash + 1));
        }
    }
    // Text after "#" that is no number leaves index empty, and a negative number is refused here;
    // both end as a component not found.
    const Ref<Component> component = index && *index >= 0 ? FindComponent(*object, *wanted, *index) : nullptr;
    if (!component) {
        Fail(Format("no {0} at {1}", wanted->name, Quote(text)));
    }
    return component;
}

} // namespace Engine
