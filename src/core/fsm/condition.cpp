/*
 * Evaluates one condition of a transition by looking up the machine's parameter by name and by the
 * constant's type, then comparing the two. OK gives the answer while the machine runs, and Valid
 * lets a badly built machine be refused beforehand.
 */
#include "core/fsm/condition.h"

#include "core/fsm/fsm.h"
#include "core/log/log.h"

namespace Quarlow::FSM {
namespace {

constexpr std::string_view kTag = "Quarlow.FSM.Condition";

std::string_view TypeName(const ParmValue& value) {
    // In the order of ParmValue's alternatives, because index() picks the name.
    constexpr std::array kNames = {"Bool", "Int", "String"};
    return kNames[value.index()];
}

bool Holds(Operator op, std::strong_ordering order) {
    switch (op) {
    case Operator::EQ:
        return order == 0;
    case Operator::NE:
        return order != 0;
    case Operator::LT:
        return order < 0;
    case Operator::GT:
        return order > 0;
    case Operator::LE:
        return order <= 0;
    case Operator::GE:
        return order >= 0;
    }
    return false;
}

} // namespace

bool Condition::OK(const FSM& fsm) const {
    const ParmValue* value = fsm.FindParm(parmName_, constant_);
    if (!value) {
        Log::LogErrorFormat(kTag, "OK_{0}: Parm not found fsm = {1}, parmName = {2}", TypeName(constant_),
                            fsm.Name(), parmName_);
        return false;
    }
    if (!OperatorApplies()) {
        Log::LogErrorFormat(kTag, "OK_{0}: Invalid Operator op = {1}, fsm = {2}, parmName = {3}",
                            TypeName(constant_), op_, fsm.Name(), parmName_);
        return false;
    }
    // The lookup matched the type, so the contents are compared: a parameter of 3 against a
    // constant of 5 is less, which NE, LT and LE accept.
    return Holds(op_, *value <=> constant_);
}

bool Condition::Valid() const {
    if (std::holds_alternative<int>(constant_) || OperatorApplies()) {
        return true;
    }
    Log::LogErrorFormat(kTag, "Valid: ConditionType.{0}, Invalid Operator {1}, value = {2}",
                        TypeName(constant_), op_,
                        std::visit([](const auto& value) { return Base::ToText(value); }, constant_));
    return false;
}

bool Condition::OperatorApplies() const {
    // Relies on the enumerators' order: for a bool or a string, LT (2) lies past NE (1) and is
    // refused.
    const Operator last = std::holds_alternative<int>(constant_) ? Operator::GE : Operator::NE;
    return op_ >= Operator::EQ && op_ <= last;
}

} // namespace Quarlow::FSM
