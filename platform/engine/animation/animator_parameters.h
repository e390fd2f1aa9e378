#pragma once

#include "base/enum_names.h"
#include "engine/scene/type_info.h"

#include <span>
#include <string>
#include <string_view>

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

/// Raises `ArgumentError` for an unknown name.
std::size_t IndexOfParameter(std::string_view name, std::span<const AnimatorParameter> parameters);

/// One test of a transition.
class AnimatorCondition {
public:
    /// Reads "flag", "!flag" or "name > number", with any of `<`, `>`, `==` and `!=`. Raises `ArgumentError`.
    AnimatorCondition(std::string_view text, std::span<const AnimatorParameter> parameters);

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
