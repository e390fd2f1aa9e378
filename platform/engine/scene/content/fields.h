#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldReader;
class Object;
class ReferenceMap;

/// A visit to one number inside a field's value.
struct NumberAccess {
    enum class Mode { Get, Set };

    Mode mode = Mode::Get;
    float value = 0;
};

/// One saved field of a class, with the types erased. An owner is the `Object*` of an engine object, or the
/// address of a record.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;

    virtual void Read(void* owner, const FieldReader& reader) const = 0;
    virtual void Copy(void* from, void* to, const ReferenceMap& references) const = 0;
    /// `path` is what follows the field's name. False when it leads to no number.
    virtual bool AccessNumber(void* owner, std::string_view path, NumberAccess& access) const = 0;
};

/// The saved fields of a class, its base's first. `Declaration` fills it; loading, copying and animation use
/// it. Fields are always written in the order of their declaration.
class FieldSet {
public:
    using Hook = std::function<void(void* owner)>;

    /// These raise `DuplicateKey` for a name that is taken.
    void Add(std::string_view name, std::unique_ptr<const FieldAccess> access);
    /// Gives the field that was added last a further name.
    void AddAlias(std::string_view alias);
    void AddBeforeSave(Hook hook);
    void AddAfterLoad(Hook hook);

    /// Sets the fields that a JSON object names, and leaves the rest. Runs no hook.
    void Read(void* owner, const FieldReader& reader) const;
    /// Runs no hook.
    void Copy(void* from, void* to, const ReferenceMap& references) const;
    bool AccessNumber(void* owner, std::string_view path, NumberAccess& access) const;

    void RunBeforeSave(void* owner) const;
    void RunAfterLoad(void* owner) const;

private:
    struct Field {
        /// The present name, then the aliases.
        std::vector<std::string> names;
        std::shared_ptr<const FieldAccess> access;
    };

    const Field* Find(std::string_view name) const;
    void RequireUnused(std::string_view name) const;

    std::vector<Field> fields_;
    std::vector<Hook> beforeSave_;
    std::vector<Hook> afterLoad_;
};

/// The number at a dotted path of saved fields: "speed", "color.a", "colors.fadeDuration". Flags (0 or 1)
/// and 32-bit integers count as numbers. Absent when the path leads to none.
std::optional<float> SavedNumber(Object& object, std::string_view path);
/// False when the path leads to no number. A flag is set from 0.5 up, and an integer is rounded.
bool SetSavedNumber(Object& object, std::string_view path, float value);

} // namespace Engine
