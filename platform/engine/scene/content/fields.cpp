/*
 * Keeps the saved fields of one class in a list and applies them to an owner whose type is erased.
 * Loading matches JSON members to fields by any of their names, copying walks the list in order,
 * and a dotted path is followed to a single number. The order of the `Add` calls fixes the order
 * of this work and decides which field an alias joins. Hooks are kept apart and run only when a
 * caller asks for them.
 */
#include "engine/scene/content/fields.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/content/field_reader.h"
#include "engine/scene/type_info.h"

#include <algorithm>

namespace Engine {

void FieldSet::Add(std::string_view name, std::unique_ptr<const FieldAccess> access) {
    RequireUnused(name);
    fields_.push_back({{std::string(name)}, std::move(access)});
}

void FieldSet::AddAlias(std::string_view alias) {
    RequireUnused(alias);
    // `back()` below needs at least one field to give the name to.
    if (fields_.empty()) {
        throw InvalidOperation(Format("The alias {0:q} follows no field.", alias));
    }
    fields_.back().names.emplace_back(alias);
}

void FieldSet::AddBeforeSave(Hook hook) {
    beforeSave_.push_back(std::move(hook));
}

void FieldSet::AddAfterLoad(Hook hook) {
    afterLoad_.push_back(std::move(hook));
}

void FieldSet::Read(void* owner, const FieldReader& reader) const {
    // Held until the end of the call, because `values` points into it.
    const std::vector<FieldReader> members = reader.Members();
    // One slot for each field, so that fields are read in their declared order: a text with "b"
    // before "a" still sets "a" first if it was declared first.
    std::vector<const FieldReader*> values(fields_.size());
    for (const FieldReader& member : members) {
        if (member.Key() == FieldReader::kTypeKey) {
            continue;
        }
        const Field* field = Find(member.Key());
        if (!field) {
            member.Fail("unknown field");
        }
        // The distance from the first element is the field's index. A present name and its alias
        // lead to the same slot, so a text with both fails below.
        const FieldReader*& value = values[static_cast<std::size_t>(field - fields_.data())];
        if (value) {
            member.Fail(Format("already set as {0:q}", value->Key()));
        }
        value = &member;
    }

    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!values[i]) {
            continue;
        }
        try {
            fields_[i].access->Read(owner, *values[i]);
        } catch (...) {
            values[i]->Rethrow();
        }
    }
}

void FieldSet::Copy(void* from, void* to, const ReferenceMap& references) const {
    for (const Field& field : fields_) {
        field.access->Copy(from, to, references);
    }
}

bool FieldSet::AccessNumber(void* owner, std::string_view path, NumberAccess& access) const {
    const std::size_t dot = path.find('.');
    const Field* field = Find(path.substr(0, dot));
    // Only the first dot splits: "color.a" gives the field "color" and the rest "a". For "speed"
    // the field is the whole path and the rest is empty.
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    return field && field->access->AccessNumber(owner, rest, access);
}

void FieldSet::RunBeforeSave(void* owner) const {
    for (const Hook& hook : beforeSave_) {
        hook(owner);
    }
}

void FieldSet::RunAfterLoad(void* owner) const {
    for (const Hook& hook : afterLoad_) {
        hook(owner);
    }
}

// The result points into `fields_`, so a later `Add` may leave it dangling.
const FieldSet::Field* FieldSet::Find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (std::ranges::find(field.names, name) != field.names.end()) {
            return &field;
        }
    }
    return nullptr;
}

void FieldSet::RequireUnused(std::string_view name) const {
    if (Find(name)) {
        throw DuplicateKey(Format("The saved field {0:q} is declared twice.", name));
    }
}

std::optional<float> SavedNumber(Object& object, std::string_view path) {
    NumberAccess access;
    if (!object.Type().fields.AccessNumber(&object, path, access)) {
        return std::nullopt;
    }
    return access.value;
}

bool SetSavedNumber(Object& object, std::string_view path, float value) {
    NumberAccess access{NumberAccess::Mode::Set, value};
    return object.Type().fields.AccessNumber(&object, path, access);
}

} // namespace Engine
