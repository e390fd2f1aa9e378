#pragma once

#include "base/enum_names.h"
#include "base/ordered_table.h"
#include "engine/scene/type_info.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

constexpr auto EnumNames(AnimatorParameterType) {
    using enum AnimatorParameterType;
    return Base::Enumerators<Float, Int, Bool, Trigger>();
}

struct AnimatorParameter {
    static Description<AnimatorParameter> Describe();

    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// Holds every type exactly; a flag or trigger is 0 or 1. In a controller, the default.
    double value = 0;

private:
    void Resolve();
};

/// A controller's parameters, found by the hashes of their names, which are distinct.
class AnimatorParameterIndex {
public:
    AnimatorParameterIndex() = default;
    /// Raises `DuplicateKey` when two names, or their hashes, are the same.
    explicit AnimatorParameterIndex(std::span<const AnimatorParameter> parameters);

    std::span<const AnimatorParameter> Parameters() const { return parameters_; }
    /// Empty for a hash that no parameter has.
    std::optional<std::size_t> Find(int nameHash) const;
    /// Raises `ArgumentError` for an unknown name; blanks around it do not count.
    std::size_t IndexOf(std::string_view name) const;

private:
    std::span<const AnimatorParameter> parameters_;
    std::unordered_map<int, std::size_t, Base::KeyHash<int>> positions_;
};

/// One test of a transition.
class AnimatorCondition {
public:
    /// Reads "flag", "!flag" or "name > number", with any of `<`, `>`, `==` and `!=`. Raises `ArgumentError`.
    AnimatorCondition(std::string_view text, const AnimatorParameterIndex& parameters);

    /// These take a list that matches the one given to the constructor.
    bool Holds(std::span<const AnimatorParameter> parameters) const;
    /// Resets its parameter, if that is a trigger.
    void Consume(std::span<AnimatorParameter> parameters) const;

private:
    enum class Test { Less, Greater, Equal, NotEqual };

    std::size_t parameter_ = 0;
    Test test_ = Test::NotEqual;
    double threshold_ = 0;
};

} // namespace Engine
