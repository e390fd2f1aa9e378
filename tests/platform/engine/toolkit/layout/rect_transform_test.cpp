/*
 * Compares where anchors, pivots, sizes and offsets put a rectangle with positions worked out by
 * hand. MakeParent reads a root of known span from JSON, MakeChild hangs a rectangle with the
 * given fields below it, and ExpectSpan compares two opposite corners. Later cases resize, move,
 * reparent, rotate and scale such rectangles.
 */
#include "engine/scene/content/instantiate.h"
#include "platform/engine/toolkit/toolkit_test.h"

namespace Testing {
namespace {

class RectTransformTest : public EngineTest {
protected:
    /// Spans (0, 0) to (400, 200) of the world, with its pivot off centre.
    static RectTransform& MakeParent() {
        // The pivot lies at (100, 100), so the lower left is (100 - 0.25 * 400, 100 - 0.5 * 200),
        // the origin.
        return *RectTransform::Of(*ReadObject(R"({"components": {"Engine.RectTransform":
            {"pivot": [0.25, 0.5], "sizeDelta": [400, 200], "anchoredPosition": [100, 100]}}})"));
    }

    static RectTransform& MakeChild(const RectTransform& parent, const std::string& fields) {
        return *RectTransform::Of(
            *ReadObject(R"({"components": {"Engine.RectTransform": {)" + fields + "}}}", parent.OwnerRef()));
    }

    static void ExpectSpan(const RectTransform& rect, Vector2 min, Vector2 max) {
        ExpectNear(rect.WorldCorners()[0].Xy(), min);
        ExpectNear(rect.WorldCorners()[2].Xy(), max);
    }
};

// In the last case the anchors span x 100 to 300 at y 100, so the size delta gives 200 - 40 by 60,
// and pivot (0, 1) hangs it from (100, 100). That is the parent's pivot too, so the local position
// is (0, 0).
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceItAndItsCopies) {
    const struct {
        std::string fields;
        Vector2 min, max, localPosition, offsetMin, offsetMax;
    } cases[] = {
        {"", {150, 50}, {250, 150}, {100, 0}, {-50, -50}, {50, 50}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [10, -10], "sizeDelta": [20, 20])",
         {0, 180},
         {20, 200},
         {-90, 90},
         {0, -20},
         {20, 0}},
        {R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [30, 40])",
         {370, 0},
         {400, 40},
         {300, -100},
         {-30, 0},
         {0, 40}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [23, 1], "offsetMax": [-5, -2])",
         {23, 1},
         {395, 198},
         {109, -0.5},
         {23, 1},
         {-5, -2}},
        {R"("anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5], "pivot": [0, 1], "sizeDelta": [-40, 60])",
         {100, 40},
         {260, 100},
         {0, 0},
         {0, -60},
         {-40, 0}},
    };
    RectTransform& parent = MakeParent();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        const RectTransform& child = MakeChild(parent, expected.fields);
        ExpectSpan(child, expected.min, expected.max);
        ExpectNear(child.LocalPosition().Xy(), expected.localPosition);
        ExpectNear(child.OffsetMin(), expected.offsetMin);
        ExpectNear(child.OffsetMax(), expected.offsetMax);
        ExpectSpan(*RectTransform::Of(*Instantiate(child.Owner(), parent.OwnerRef(), false)), expected.min,
                   expected.max);
    }
}

TEST_F(RectTransformTest, DescendantsFollowAResizeAndANewParent) {
    RectTransform& parent = MakeParent();
    RectTransform& half =
        MakeChild(parent, R"("anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])");
    RectTransform& corner = MakeChild(half, R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1])");
    ExpectSpan(corner, {300, 100}, {400, 200});

    // With no rectangle above it, the parent's offsets are world coordinates.
    parent.SetOffsetMax({800, 300});
    ExpectSpan(half, {400, 0}, {800, 300});
    ExpectSpan(corner, {700, 200}, {800, 300});

    corner.SetPosition({500, 250, 3});
    ExpectNear(corner.AnchoredPosition(), {-300, -50});
    RectTransform& other = MakeParent();
    // Passing false keeps the anchored position, which gives (400 - 300, 200 - 50); true further
    // down keeps the world position, which gives (100 - 800, 150 - 300).
    corner.Owner().SetParent(other.OwnerRef(), false);
    EXPECT_EQ(corner.Position(), (Vector3{100, 150, 3}));
    corner.Owner().SetParent(parent.OwnerRef(), true);
    ExpectNear(corner.AnchoredPosition(), {-700, -150});
}

TEST_F(RectTransformTest, ScreenPointsComeOutInRotatedAndScaledLocalSpace) {
    RectTransform& rect = MakeParent();
    rect.SetLocalEulerAngles({0, 0, 90});
    rect.SetLocalScale({2, 0.5, 0});
    // Forwards, (30, 20) scales to (60, 10), turns to (-10, 60) and lands at (90, 160). The zero z
    // scale must not get in the way.
    ExpectNear(*rect.ScreenPointToLocalPoint({90, 160}, nullptr), {30, 20});
    // In local space this is (295, -80), inside x -100 to 300 and y -100 to 100; the next point is
    // (0, -120), outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({140, 690}, nullptr));
    EXPECT_FALSE(rect.ContainsScreenPoint({160, 100}, nullptr));

    // A zero x scale has no inverse, so not even the point at the pivot counts as inside.
    rect.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ContainsScreenPoint({100, 100}, nullptr));
}

} // namespace
} // namespace Testing
