#pragma once

#include "base/enum_names.h"

#include <string>
#include <variant>

namespace Quarlow::FSM {

class FSM;

enum class Operator { EQ, NE, LT, GT, LE, GE };

constexpr auto EnumNames(Operator) {
    using enum Operator;
    return Base::Enumerators<EQ, NE, LT, GT, LE, GE>();
}

/// A parameter's value. Each of the three types has its own set of parameter names.
using ParmValue = std::variant<bool, int, std::string>;

/// Compares a machine's parameter with a constant of the same type. Only integers have an order.
class Condition {
public:
    Condition(std::string parmName, Operator op, ParmValue constant)
        : parmName_(std::move(parmName)), op_(op), constant_(std::move(constant)) {}

    /// False, with an error logged, also for an undeclared parameter or an operator that does not apply.
    bool OK(const FSM& fsm) const;
    /// Whether the operator suits the type; logs an error if not.
    bool Valid() const;

private:
    bool OperatorApplies() const;

    std::string parmName_;
    Operator op_;
    ParmValue constant_;
};

} // namespace Quarlow::FSM
