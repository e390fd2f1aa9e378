/*
 * Maps full type names to descriptions that it points to but does not own, so a registered
 * `TypeInfo` must stay alive.
 */
#include "engine/scene/type_info.h"

#include "base/errors.h"
#include "base/format.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, const TypeInfo*, std::less<>> registered;

} // namespace

std::string_view TypeInfo::ShortName() const {
    const std::size_t dot = name.rfind('.');
    // "Engine.Font" gives "Font", and a name without a dot is returned whole.
    return std::string_view(name).substr(dot == std::string::npos ? 0 : dot + 1);
}

void RegisterType(const TypeInfo& type) {
    // An existing entry is kept, so comparing addresses tells a repeated registration from a clash
    // of names.
    if (registered.try_emplace(type.name, &type).first->second != &type) {
        throw InvalidOperation(Format("two types are named {0}", type.name));
    }
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : registered) {
        types.push_back(type);
    }
    return types;
}

} // namespace Engine
