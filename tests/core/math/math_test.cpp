/*
 * Checks curve fitting, vector conversion and fixed-point arithmetic against known values. The
 * tests share no state. The last one gets its results as text, by recording what the tester logs
 * and splitting it into lines.
 */
#include "base/text.h"
#include "core/math/fixed_point.h"
#include "core/math/fixed_point_tester.h"
#include "core/math/parabola_2d.h"
#include "core/math/plain_vectors.h"
#include "support/log_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quarlow {
namespace {

TEST(ParabolaTest, ThreePointsGiveTheSameCurveInAnyOrder) {
    const Math::Parabola2D curve(2, -3, 1);
    // The list starts in ascending order because next_permutation ends the loop on wrapping round
    // to it; from another start some of the six orders would be skipped.
    std::array xs = {-1.0f, 1.0f, 2.0f};
    do {
        const auto at = [&](int i) { return Vector2{xs[i], curve.GetY(xs[i])}; };
        const Math::Parabola2D fitted(at(0), at(1), at(2));
        EXPECT_EQ((Vector3{fitted.GetA(), fitted.GetB(), fitted.GetC()}), (Vector3{2, -3, 1}));
        EXPECT_FLOAT_EQ(fitted.GetDerivative(2), 5);
    } while (std::ranges::next_permutation(xs).found);
    EXPECT_FALSE(std::isfinite(Math::Parabola2D({1, 0}, {1, 1}, {2, 2}).GetA()));
}

TEST(PlainVectorsTest, ConvertAndPrint) {
    const Math::SerializableVector2 flat = Vector3{1, 2.5f, 3};
    EXPECT_EQ(flat.ToString(), "(1, 2.5)");
    EXPECT_EQ(Math::SerializableVector3(Math::LongVector2{1, 2}).ToString(), "(1, 2, 0)");
}

TEST(FixedPointTest, RoundsWrapsAndSaturates) {
    using Fixed = FixedPoint::FixedPoint;
    // Raw values are the number times 65536, so 1.5 * 1.5 = 2.25 gives 147456. Whole numbers wrap,
    // which turns 65537 into 1, while floats out of range saturate.
    const std::pair<Fixed, std::int32_t> cases[] = {
        {Fixed(1.5f) * 1.5f, 147456},
        {Fixed(3) / 2, 98304},
        {Fixed(3) / 0, 0},
        {Fixed(-1) / 3, -21845},
        {Fixed(32767) + 1, INT32_MIN},
        {Fixed(65537), 65536},
        {Fixed(-32768) / -1, INT32_MIN},
        {Fixed(32768.0f), INT32_MAX},
        {Fixed(-1e20f), INT32_MIN},
        {Fixed(NAN), 0},
    };
    for (const auto& [number, raw] : cases) {
        EXPECT_EQ(number.FixedValue(), raw);
    }
    // The cast to int rounds down, not towards zero.
    EXPECT_EQ(static_cast<int>(Fixed(-1.5f)), -2);
    EXPECT_EQ(static_cast<float>(Fixed(-1.5f)), -1.5f);
}

TEST(FixedPointTest, TheTesterReportsThreeComparisons) {
    Testing::LogRecorder engineLog;
    FixedPoint::FixedPointTester::Test(100);
    const auto lines = Split(engineLog.Messages(Engine::LogType::Log).at(0), '\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[1] + ' ' + lines[2], "241 241");
    // With 1 for True and 0 for False the line reads as one binary number,
    // 111100011111111111111111.
    EXPECT_EQ(std::stoi(Replace(Replace(lines[5], "True", "1"), "False", "0"), nullptr, 2), 15859711);
    EXPECT_NEAR(std::stof(lines[7]), std::stof(lines[8]), 0.1);
}

} // namespace
} // namespace Quarlow
