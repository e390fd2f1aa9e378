/*
 * Checks the math types against values worked out by hand: scalar rounding, vectors, quaternions,
 * matrices, rectangles, bounds with rays, and colors. Results that carry rounding error go through
 * Near or a float comparison, while others use the types' own equality. The expected values also
 * fix conventions the code relies on, such as the order of rotations, the sign of angles and the
 * depth range of projections.
 */
#include "base/errors.h"
#include "base/math/bounds.h"
#include "base/math/color.h"
#include "base/math/matrix.h"
#include "base/math/quaternion.h"
#include "base/math/rect.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

// Compares by distance with a fixed tolerance of 0.001, for angles in degrees as well as
// positions. A NaN component makes the comparison false, so it counts as a failure, and both
// vectors are printed.
testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbor, so 0.5 gives 0 and 1.5 gives 2. Values out of range stop at
    // the nearest limit and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},          {1.5, 2},           {2.5, 2}, {-2.5, -2},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    // 2^63 is one more than the largest 64-bit integer, so converting it without the limit would
    // be undefined.
    EXPECT_EQ(TruncateToInt<std::int64_t>(0x1p63), INT64_MAX);
}

TEST(Vector, TinyDifferencesAndLengthsCountAsNone) {
    EXPECT_TRUE((Vector3{9e-6f, 0, 0} == Vector3::Zero()));
    // Each component alone would pass, but the distance is about 1.27e-5: equality looks at the
    // length of the difference, not at each axis.
    EXPECT_FALSE((Vector3{9e-6f, 9e-6f, 0} == Vector3::Zero()));
    // A length this small gives the zero vector rather than a direction made of noise; 2e-5 on the
    // next line is already long enough.
    EXPECT_EQ((Vector3{9e-6f, 0, 0}.Normalized().x), 0);
    EXPECT_EQ((Vector2{0, -2e-5f}.Normalized()), Vector2::Down());
    EXPECT_THROW(Vector3()[3], IndexOutOfRange);
}

TEST(Vector, AnglesAndSteps) {
    // Counterclockwise angles are positive, so turning from up to right is negative.
    EXPECT_FLOAT_EQ(SignedAngle(Vector2::Right(), {-2, 2}), 135);
    EXPECT_FLOAT_EQ(SignedAngle(Vector2::Up(), Vector2::Right()), -90);
    EXPECT_EQ(Angle(Vector3::Zero(), -Vector3::One()), 0);
    // The points are 5 apart, so a step of 2.5 goes halfway. A step of 9 stops at the target
    // instead of passing it.
    EXPECT_EQ(MoveTowards(Vector2{1, 1}, {4, 5}, 2.5f), (Vector2{2.5f, 3}));
    EXPECT_EQ(MoveTowards(Vector2{1, 1}, {4, 5}, 9), (Vector2{4, 5}));
}

TEST(Quaternion, EulerAnglesApplyAboutZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::FromEuler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::FromEuler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::FromEuler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
    // The rightmost factor acts first: 40 about Z, then 20 about X, then 30 about Y. The axis of
    // length 5 shows that AngleAxis does not need a unit axis.
    EXPECT_EQ(Quaternion::FromEuler(20, 30, 40), Quaternion::AngleAxis(30, {0, 5, 0}) *
                                                     Quaternion::AngleAxis(20, Vector3::Right()) *
                                                     Quaternion::AngleAxis(40, Vector3::Forward()));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360. A pitch of 120 returns as 60 with the other two turned by
    // 180, which is the same rotation. At a pitch of 90 or -90 the Y and Z turns share an axis, so
    // Z reads 0 and Y takes both: 50 - 20 = 30, or 50 + 20 = 70.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, 390}, {350, 340, 30}}, {{0, 360, 0}, {0, 0, 0}},
        {{33, 77, 0}, {33, 77, 0}},    {{120, 0, 0}, {60, 180, 180}},     {{90, 50, 20}, {90, 30, 0}},
        {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(Near(Quaternion::FromEuler(given).EulerAngles(), read));
    }
}

TEST(Quaternion, LooksInEveryDirection) {
    for (const Vector3 direction : {Vector3{1, 2, -3}, Vector3::Back(), Vector3::Up(), Vector3::Down()}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::Forward(), direction.Normalized()));
        // A half turn has no single axis, so only where the vector lands is checked.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(direction, -direction) * direction, -direction));
    }
    // The direction drops by the root of 2 over a horizontal length of the root of 2, hence a
    // pitch of 45.
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, -std::sqrt(2.0f), 1}).EulerAngles(), {45, 45, 0}));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, BlendsAlongTheShorterArc) {
    const auto from = Quaternion::FromEuler(0, 350, 0);
    const auto to = Quaternion::FromEuler(0, 70, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 80, 1e-3);
    // The short way from 350 to 70 crosses 0 and measures 80, so a quarter of it ends at 10.
    EXPECT_TRUE(Near(Quaternion::Slerp(from, to, 0.25f).EulerAngles(), {0, 10, 0}));
    // Equal ends have no angle between them to divide by, and a factor outside 0 to 1 must still
    // give that same rotation.
    EXPECT_TRUE(Near(Quaternion::Slerp(to, to, 7).EulerAngles(), {0, 70, 0}));
}

TEST(Matrix, ScalesRotatesTranslatesAndInverts) {
    const auto rotation = Quaternion::FromEuler(0, 90, 0);
    const auto matrix = Matrix4x4::Trs({1, 2, 3}, rotation, {2, 3, 4});
    EXPECT_EQ(matrix,
              Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale({2, 3, 4}));
    EXPECT_EQ(matrix(1, 3), 2);
    // Scaling gives (2, 3, 4), the quarter turn about Y gives (4, 3, -2), and the translation
    // gives (5, 5, 1). MultiplyVector leaves out that last step.
    EXPECT_TRUE(Near(matrix.MultiplyPoint(Vector3::One()), {5, 5, 1}));
    EXPECT_TRUE(Near(matrix.MultiplyVector(Vector3::One()), {4, 3, -2}));
    EXPECT_EQ(matrix.Inverse() * matrix, Matrix4x4::Identity());
    // A flattened axis cannot be undone; the answer is the zero matrix, not an exception.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_THROW(matrix(4, 0), IndexOutOfRange);
}

TEST(Matrix, ProjectsTheViewVolumeOntoTheUnitCube) {
    const auto perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    // The view looks along negative Z. With 90 degrees and an aspect of 2, the half height at
    // distance 1 is 1 and the half width 2, so this is a near corner. At distance 10 the half
    // width is 20. Depth runs from -1 at the near plane to 1 at the far one.
    EXPECT_TRUE(Near(perspective.MultiplyPoint({2, 1, -1}), {1, 1, -1}));
    EXPECT_TRUE(Near(perspective.MultiplyPoint({-20, 0, -10}), {-1, 0, 1}));
    EXPECT_TRUE(Near(Matrix4x4::Ortho(0, 4, 0, 2, 1, 10).MultiplyPoint({4, 0, -10}), {1, -1, 1}));
}

TEST(Rect, UpperEdgesAreOutside) {
    // Position and size, so both axes span 1 to 3, and the rectangle starting at x = 3 below only
    // touches it.
    const Rect rect{1, 1, 2, 2};
    EXPECT_TRUE(rect.Contains({1, 1}));
    EXPECT_FALSE(rect.Contains({3, 2}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({3, 1, 1, 1}));
}

TEST(Bounds, MeetsRaysFromOutsideAndInside) {
    const Bounds box = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
    // The answer is a distance, not a multiple of the given direction: from z = 5 to z = 2 is 3,
    // though the direction has length 4. The ray runs along the face y = 2, which counts as a hit.
    EXPECT_EQ(box.Raycast({{1, 2, 5}, {0, 0, -4}}), 3);
    // A start inside the box gives 0, not the distance to the way out.
    EXPECT_EQ(box.Raycast({{1, 1, 1}, Vector3::One()}), 0);
    EXPECT_EQ(box.Raycast({{1, 1, 5}, Vector3::Forward()}), std::nullopt);
    EXPECT_EQ(box.Raycast({{1, 3, 5}, Vector3::Back()}), std::nullopt);
    EXPECT_EQ(Ray({0, 4, 0}, Vector3::Down()).DistanceToPlane({9, 1, 9}, Vector3::Up()), 3);
    EXPECT_EQ(Ray({0, 4, 0}, Vector3::Right()).DistanceToPlane({9, 1, 9}, Vector3::Up()), std::nullopt);
}

TEST(Bounds, Grows) {
    // A default box is the single point at the origin, so the origin stays inside after growing.
    Bounds box;
    box.Encapsulate(Bounds{{2, -4, 6}, Vector3::Zero()});
    EXPECT_EQ(box, Bounds::FromMinMax({0, -4, 0}, {2, 0, 6}));
}

TEST(Color, ParsesHtmlForms) {
    // In the short forms each digit is doubled: 8 becomes 88, which is 136, and an alpha of 4
    // becomes 44, which is 68.
    const std::pair<const char*, Color32> cases[] = {
        {"#f80", {255, 136, 0}},     {"#F804", {255, 136, 0, 68}}, {"#0102fE", {1, 2, 254}},
        {"#01020304", {1, 2, 3, 4}}, {"Teal", {0, 128, 128}},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(ToColor32(TryParseHtmlColor(text).value()), color) << text;
    }
    // "#-1-1-1" has the right length for six digits, so it is refused only if signs are not taken
    // as part of a number.
    for (const char* text : {"", "#", "#12345", "#12345g", "#-1-1-1", "ff0000"}) {
        EXPECT_EQ(TryParseHtmlColor(text), std::nullopt) << text;
    }
}

TEST(Color, ConvertsBetweenGammaAndLinear) {
    // 0.02 lies on the straight part of the sRGB curve, 0.02 / 12.92 = 0.001548, and 0.5 on the
    // power part. Alpha is not converted.
    const Color color{0.5f, 0.02f, 1, 0.5f};
    EXPECT_EQ(color.Linear(), (Color{0.214041f, 0.001548f, 1, 0.5f}));
    EXPECT_NEAR(LinearToGamma(color.Linear().g), color.g, 1e-6f);
}

} // namespace
} // namespace Base
