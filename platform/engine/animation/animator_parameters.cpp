/*
 * Prepares animator parameters and the tests that transitions make on them. Loading hashes each
 * name and fits the default to its type; an index then maps hashes to positions, and a condition
 * keeps a position in place of its name. Hence the order of calls: parameters are resolved, then
 * indexed, then conditions are read against the index. Later tests work on whichever list the
 * caller passes, which must have the same order.
 */
#include "engine/animation/animator_parameters.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/math/scalar.h"
#include "base/parse.h"
#include "base/text.h"
#include "engine/animation/animator_name.h"
#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {
namespace {

/// The nearest value that a parameter of the type can have.
double Fit(double value, AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        // Narrowed and widened again, so 0.1 becomes the float nearest to it, as float thresholds
        // do.
        return static_cast<float>(value);
    case AnimatorParameterType::Int:
        return RoundToInt(value);
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        return value != 0;
    }
    throw ArgumentError(Format("unknown parameter type {0}", type));
}

} // namespace

Description<AnimatorParameter> AnimatorParameter::Describe() {
    return DeclareRecord<AnimatorParameter>()
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("default", &AnimatorParameter::value)
        .AfterLoad(&AnimatorParameter::Resolve);
}

void AnimatorParameter::Resolve() {
    nameHash = StringToHash(name);
    value = Fit(value, type);
}

// Keeps a view of the list, not a copy, so the list must outlive the index and stay where it is.
AnimatorParameterIndex::AnimatorParameterIndex(std::span<const AnimatorParameter> parameters)
    : parameters_(parameters) {
    positions_.reserve(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!positions_.emplace(parameters[i].nameHash, i).second) {
            throw DuplicateKey(Format("the name {0:q}, or its hash, is taken", parameters[i].name));
        }
    }
}

std::optional<std::size_t> AnimatorParameterIndex::Find(int nameHash) const {
    const auto found = positions_.find(nameHash);
    return found != positions_.end() ? std::optional(found->second) : std::nullopt;
}

std::size_t AnimatorParameterIndex::IndexOf(std::string_view name) const {
    const std::string_view trimmed = Trim(name);
    const std::optional<std::size_t> found = Find(StringToHash(trimmed));
    // Another name may share the hash, so the text decides; a mere collision counts as unknown.
    if (!found || parameters_[*found].name != trimmed) {
        throw ArgumentError(Format("unknown parameter {0:q}", trimmed));
    }
    return *found;
}

AnimatorCondition::AnimatorCondition(std::string_view text, const AnimatorParameterIndex& index) {
    const std::span<const AnimatorParameter> parameters = index.Parameters();
    static constexpr std::pair<std::string_view, Test> kOperators[] = {
        {"<", Test::Less}, {">", Test::Greater}, {"==", Test::Equal}, {"!=", Test::NotEqual}};

    // Signs are sought in table order. In "speed <= 3" the "<" is found, and the text is refused
    // because "= 3" is no number.
    for (const auto& [sign, test] : kOperators) {
        const std::size_t place = text.find(sign);
        if (place == std::string_view::npos) {
            continue;
        }
        const std::optional<double> threshold = TryParse<double>(Trim(text.substr(place + sign.size())));
        if (!threshold) {
            throw ArgumentError(Format("expected a number after {0:q} in {1:q}", sign, text));
        }
        parameter_ = index.IndexOf(text.substr(0, place));
        test_ = test;
        const bool isFloat = parameters[parameter_].type == AnimatorParameterType::Float;
        // An int's threshold keeps its fraction: "count > 2.5" first holds at 3. A float's is
        // rounded like the values, or "== 0.1" would fail for 0.1F.
        threshold_ = isFloat ? Fit(*threshold, AnimatorParameterType::Float) : *threshold;
        return;
    }
    // Without a sign the threshold stays 0: "flag" tests for != 0 and "!flag" for == 0.
    const bool negated = text.starts_with('!');
    parameter_ = index.IndexOf(text.substr(negated ? 1 : 0));
    test_ = negated ? Test::Equal : Test::NotEqual;
}

bool AnimatorCondition::Holds(std::span<const AnimatorParameter> parameters) const {
    const double value = parameters[parameter_].value;
    switch (test_) {
    case Test::Less:
        return value < threshold_;
    case Test::Greater:
        return value > threshold_;
    case Test::Equal:
        return value == threshold_;
    case Test::NotEqual:
        return value != threshold_;
    }
    return false;
}

// Kept apart from `Holds` so that testing a transition leaves its triggers set;
// `LayerPlayer::Take` calls this for the one taken.
void AnimatorCondition::Consume(std::span<AnimatorParameter> parameters) const {
    if (parameters[parameter_].type == AnimatorParameterType::Trigger) {
        parameters[parameter_].value = 0;
    }
}

} // namespace Engine
