#include "lua/registry.h"

#include "base/immortal.h"

namespace Scripting {
namespace {

std::string_view RootOf(std::string_view name) {
    return name.substr(0, name.find('.'));
}

template <class Map, class Key>
const ClassBinding* Lookup(const Map& classes, const Key& key) {
    const auto found = classes.find(key);
    return found != classes.end() ? found->second : nullptr;
}

/// One name stands for one type, and one type has one name.
template <class Map, class Key>
void Associate(Map& classes, const Key& type, const ClassBinding& binding) {
    const ClassBinding* known = Lookup(classes, type);
    if (known ? known != &binding : binding.engineType || binding.nativeType) {
        throw Base::InvalidOperation(binding.name + " clashes with an earlier Lua binding");
    }
    classes.emplace(type, &binding);
}

/// Whether the member and something else would share one key of a Lua table, where only one can stand.
bool Collides(const ClassBinding& binding, MemberKind kind, std::string_view name) {
    switch (kind) {
    case MemberKind::Operator:
        return name == "__index" || name == "__newindex" || name == "__gc";
    case MemberKind::Method:
        return binding.Find(MemberKind::Getter, name) != nullptr;
    case MemberKind::Getter:
        return binding.Find(MemberKind::Method, name) != nullptr;
    case MemberKind::Static:
        return binding.Find(MemberKind::StaticGetter, name) != nullptr;
    case MemberKind::StaticGetter:
        return binding.Find(MemberKind::Static, name) != nullptr;
    default:
        return false;
    }
}

} // namespace

void ClassBinding::Add(MemberKind kind, std::string_view memberName, const Overload& overload,
                       bool threadSafe) {
    if (Collides(*this, kind, memberName)) {
        throw Base::InvalidOperation(name + '.' + std::string(memberName) + " is taken in Lua");
    }
    Member& member = members[{kind, std::string(memberName)}];
    member.name = memberName;
    member.fullName = kind == MemberKind::Constructor ? name : name + '.' + member.name;
    member.kind = kind;
    member.overloads.emplace_back(overload).threadSafe = threadSafe;
}

const Member* ClassBinding::Find(MemberKind kind, std::string_view memberName) const {
    const auto found = members.find({kind, std::string(memberName)});
    return found != members.end() ? &found->second : nullptr;
}

Registry::Registry() = default;
Registry::~Registry() = default;

Registry& Registry::Default() {
    return Base::Immortal<Registry>();
}

ClassBuilder<void> Registry::Class(std::string_view name) {
    return ClassBuilder<void>(Declare(name));
}

ClassBuilder<void> Registry::Module(std::string_view name) {
    modules_.insert_or_assign(std::string(name), nullptr);
    roots_.erase(std::string(name));
    return Class(name);
}

void Registry::Preload(std::string_view name, CFunction open) {
    modules_.insert_or_assign(std::string(name), open);
}

const ClassBinding* Registry::Find(std::string_view name) const {
    const auto found = classes_.find(name);
    return found != classes_.end() ? &found->second : nullptr;
}

const ClassBinding* Registry::Find(const std::type_info& type) const {
    return Lookup(plainClasses_, std::type_index(type));
}

const ClassBinding* Registry::Find(const Engine::TypeInfo& type) const {
    const ClassBinding* binding = Lookup(engineClasses_, &type);
    return binding || !type.base ? binding : Find(*type.base);
}

const ClassBinding* Registry::BaseOf(const ClassBinding& binding) const {
    if (binding.engineType && binding.engineType->base) {
        return Find(*binding.engineType->base);
    }
    return binding.parent ? Find(*binding.parent) : nullptr;
}

bool Registry::HasPath(std::string_view name) const {
    const std::string prefix = std::string(name) + '.';
    const auto inner = classes_.lower_bound(prefix);
    return classes_.contains(name) || (inner != classes_.end() && inner->first.starts_with(prefix));
}

ClassBinding& Registry::Declare(std::string_view name) {
    ClassBinding& binding = classes_[std::string(name)];
    binding.name = name;
    if (!modules_.contains(RootOf(name))) {
        roots_.emplace(RootOf(name));
    }
    return binding;
}

ClassBinding& Registry::Declare(std::string_view name, const std::type_info& type) {
    ClassBinding& binding = Declare(name);
    Associate(plainClasses_, std::type_index(type), binding);
    binding.nativeType = &type;
    return binding;
}

ClassBinding& Registry::Declare(std::string_view name, const Engine::TypeInfo& type) {
    ClassBinding& binding = Declare(name);
    Associate(engineClasses_, &type, binding);
    binding.engineType = &type;
    return binding;
}

} // namespace Scripting
