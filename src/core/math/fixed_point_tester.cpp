/*
 * Runs three formulas, each once in plain arithmetic and once in `FixedPoint`, and logs both
 * results. The formulas are templates, so both kinds of number go through the same operations in
 * the same order. `Comparison` then converts the fixed-point result back and prints each value
 * with its bits.
 */
#include "core/math/fixed_point_tester.h"

#include "base/format.h"
#include "core/math/fixed_point.h"
#include "engine/scene/system/engine_log.h"

#include <bit>

namespace Quarlow::FixedPoint {
namespace {

template <class Number>
Number TestInt(Number n) {
    // For an `int` of -5, 920 / 15 truncates to 61 and the result is 241, where exact arithmetic
    // gives 242.
    return (n * 20 + 1020) / 15 * 3 + 58;
}

template <class Number>
Number TestFloat(Number v) {
    const Number sum = -0.64523f - (v + 0.25342423f + 0.1255324f) + 1.23462f - 23.1152f;
    const Number scaled = sum * 1.42341f * 245.16621f / 1.26612f - 0.44244f + 1.21511f;
    const Number t = (scaled / 0.44124f + 13.22232f) / 1024.1335f;
    return t * (t * 100.0f);
}

template <class Number>
Number SumFloat(Number v, int steps) {
    Number r = 1.0f;
    for (int step = 0; step < steps; ++step) {
        // `r` returns divided by v + 1.2, so at v = 1 an earlier difference shrinks 2.2 times per
        // step.
        const Number inner = (v + 1.1f) * ((v + 0.1f) + r) / (v + 1.2f) - (v + 0.1f);
        r = (v + 2.111111f) + ((v + 0.01f) + ((v + 0.2f) + inner) / (v + 1.1f));
    }
    return r;
}

std::string GetBinary(float number) {
    // The cast keeps the bit pattern; a conversion would give the number's integer part.
    return BitsText(std::bit_cast<std::uint32_t>(number), true);
}

template <class Plain>
std::string Comparison(Plain plain, FixedPoint fixed) {
    const auto converted = static_cast<Plain>(fixed);
    return Base::Format("{0}\n{1}\n{2}\n{3}\n{4}\n\n", plain, converted, GetBinary(static_cast<float>(plain)),
                        GetBinary(static_cast<float>(converted)), fixed.GetBinary(true));
}

} // namespace

void FixedPointTester::Test(int sumSteps) {
    Engine::EngineLog::Log("float and fixed point :\n" + Comparison(TestInt(-5), TestInt(FixedPoint(-5))) +
                           Comparison(TestFloat(1.5f), TestFloat(FixedPoint(1.5f))) +
                           Comparison(SumFloat(1.0f, sumSteps), SumFloat(FixedPoint(1.0f), sumSteps)));
}

} // namespace Quarlow::FixedPoint
