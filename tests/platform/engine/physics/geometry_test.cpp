/*
 * Checks the geometry under the physics engine, from single shapes up to whole scenes. Penetration
 * results are compared with depths worked out by hand, and the broad phase with a test of every
 * pair. The collider tests load scenes from JSON and look at bounds, closest points and raycasts,
 * partly through Lua. The raycasts must also allocate nothing.
 */
#include "base/random.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

#include <set>

namespace Engine {
namespace {

using ColliderTest = Testing::EngineTest;

// The normal points the way the first shape must move to leave the second. The depth is how far,
// and is negative when the shapes are apart.
TEST(ShapeTest, PenetrationIsTheShortestWayOut) {
    const Shape cube = Shape::Box({}, {1, 1, 1}, {});
    const auto turned = [](Vector3 center, Vector3 degrees) {
        return Shape::Box(center, {1, 1, 1}, Quaternion::FromEuler(degrees));
    };
    const float diagonal = std::sqrt(2.0F);
    // Boxes are given by half sizes, so the cube reaches 1 from its centre, or the square root of
    // 2 along a diagonal. The sphere off an edge is 1.414 from the edge at (1, 1) with a radius of
    // 1, giving -0.414. The sphere inside is 0.25 from the nearest face and must move its radius
    // of 0.5 further, giving 0.75. The crossed edges reach 1.414 each over a distance of 3, giving
    // about -0.17.
    const struct {
        const char* name;
        Shape a, b;
        Vector3 normal;
        float depth;
    } cases[] = {
        {"spheres", Shape::Sphere({0, 0, 1.5F}, 1), Shape::Sphere({}, 1), {0, 0, 1}, 0.5F},
        {"sphere off an edge", Shape::Sphere({2, 2, 0}, 1), cube, Vector3{1, 1, 0} / diagonal, 1 - diagonal},
        {"sphere inside", Shape::Sphere({0, 0, -0.75F}, 0.5F), cube, {0, 0, -1}, 0.75F},
        {"box on a sphere", cube, Shape::Sphere({0, -1.5F, 0}, 1), {0, 1, 0}, 0.5F},
        {"edge into a face", turned({2, 0, 0}, {0, 45, 0}), cube, {1, 0, 0}, diagonal - 1},
        {"crossed edges", turned({0, 3, 0}, {45, 0, 0}), turned({}, {0, 0, 45}), {0, 1, 0}, 2 * diagonal - 3},
    };
    for (const auto& row : cases) {
        const Penetration found = MeasurePenetration(row.a, row.b);
        EXPECT_EQ(found.normal, row.normal) << row.name;
        EXPECT_NEAR(found.depth, row.depth, 1e-5) << row.name;
    }
}

TEST(BroadPhaseTest, AgreesWithTestingEveryPairAsBoxesComeGoAndDrift) {
    Random random(7);
    const auto draw = [&](float low, float high) {
        return Vector3{random.Range(low, high), random.Range(low, high), random.Range(low, high)};
    };
    // One instance serves all rounds, so anything it keeps from the previous call is put to the
    // test as boxes are added, moved and removed.
    BroadPhase broadPhase;
    std::vector<Bounds> boxes;
    for (const std::size_t count : {0, 1, 120, 120, 120, 120, 120, 120, 50, 50, 0}) {
        while (boxes.size() < count) {
            // Boxes 0, 40 and 80 may be up to ten times as large as the others, so that sizes are
            // mixed.
            boxes.push_back({draw(-10, 10), draw(0, boxes.size() % 40 == 0 ? 20 : 2)});
        }
        boxes.resize(count);
        // A multiset, so a pair that is reported twice fails the comparison.
        std::multiset<BroadPhase::Pair> expected;
        for (std::size_t i = 0; i < count; ++i) {
            // Moving box i before the inner loop is enough: the boxes below i have already moved
            // in this round.
            boxes[i].center += draw(-2, 2);
            for (std::size_t j = 0; j < i; ++j) {
                if (boxes[i].Intersects(boxes[j])) {
                    expected.emplace(j, i);
                }
            }
        }
        std::multiset<BroadPhase::Pair> found;
        for (const auto& [a, b] : broadPhase.FindOverlaps(boxes)) {
            // Puts the smaller index first, as in the expected pairs, so the order within a found
            // pair does not matter.
            found.emplace(std::min(a, b), std::max(a, b));
        }
        ASSERT_EQ(found, expected);
    }
}

// The box's centre offset (1, 0, 0) is doubled by the scale and turned by 90° to (0, 0, -2), which
// puts it at (10, 0, -2). Its size (1, 2, 3) becomes (2, 2, 3) and, with x and z swapped, (3, 2,
// 2). The ball takes its radius from the largest scale, 4, and so reaches 2. The ray's direction
// has length 5, yet distances come out in world units: the face at x = 8.5 is out of reach for a
// limit of 8.
TEST_F(ColliderTest, ScriptsSeeShapesFollowTheirTransformAndSize) {
    LoadScene(R"({"objects": [
        {"name": "Box", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 1, -1],
         "components": {"Engine.BoxCollider": {"center": [1, 0, 0], "size": [1, 2, 3]}}},
        {"name": "Ball", "scale": [1, 4, 1], "components": {"Engine.SphereCollider": {}}}]})");
    RunLua(R"(
        local V = Engine.Vector3
        local box = Engine.SceneObject.Find("Box"):GetComponent("Collider")
        assert(box.bounds.center == V(10, 0, -2) and box.bounds.size == V(3, 2, 2))
        assert(box:ClosestPoint(V(0, 5, -2)) == V(8.5, 1, -2))
        assert(box:ClosestPoint(V(10, 0.5, -2)) == V(10, 0.5, -2))
        box.size = V(1, 4, 3)
        assert(box.bounds.max.y == 2)

        local ray = Engine.Ray(V(0, 0, -2), V(5, 0, 0))
        local hit = box:Raycast(ray, 100)
        assert(hit.collider == box and hit.transform == box.transform and hit.normal == V.left)
        assert(hit.point == V(8.5, 0, -2) and ray:GetPoint(hit.distance) == hit.point)
        assert(box:Raycast(ray, 8) == nil)

        local ball = Engine.SceneObject.Find("Ball"):GetComponent("Collider")
        assert(ball:ClosestPoint(V(9, 0, 0)) == V(2, 0, 0))
        ball.transform.position = V(5, 0, -2)
        assert(ball:Raycast(ray, 100).point == V(3, 0, -2))
    )");
}

// Each object that can be hit is named after its z position, so a string of names shows both order
// and choice. The scene lists them out of order. Left out are the disabled collider, the one
// behind the ray, those that contain its origin and, under the default filter, layer 2.
TEST_F(ColliderTest, CastsKeepTheNearestHitsThatPassTheFilter) {
    LoadScene(R"({"objects": [
        {"name": "9", "position": [0, 0, 9], "components": {"Engine.BoxCollider": {}}},
        {"name": "3", "position": [0, 0, 3], "components": {"Engine.SphereCollider": {"isTrigger": true}}},
        {"name": "7", "position": [0, 0, 7], "layer": 8, "components": {"Engine.BoxCollider": {}}},
        {"name": "5", "position": [0, 0, 5], "components": {"Engine.SphereCollider": {}}},
        {"name": "ignored", "position": [0, 0, 2], "layer": 2, "components": {"Engine.BoxCollider": {}}},
        {"name": "off", "position": [0, 0, 1], "components": {"Engine.BoxCollider": {"enabled": false}}},
        {"name": "behind", "position": [0, 0, -3], "components": {"Engine.SphereCollider": {}}},
        {"name": "around", "components": {"Engine.BoxCollider": {}, "Engine.SphereCollider": {}}}]})");
    const Ray ray({}, Vector3::Forward());
    const auto cast = [](const Ray& ray, std::size_t room, const RaycastFilter& filter = {}) {
        std::vector<RaycastHit> hits(room);
        // Starts counting after the buffer has been allocated, so only the raycast itself is
        // measured.
        const Testing::AllocationCounter allocations;
        const int count = Physics::Raycast(ray, hits, filter);
        EXPECT_EQ(allocations.Count(), 0U);
        std::string names;
        for (const RaycastHit& hit : hits) {
            // Slots beyond the hits hold no collider and add nothing. Names are one character
            // long, so the string's length must equal the returned count.
            names += hit.collider ? hit.collider->Name() : "";
        }
        EXPECT_EQ(std::ssize(names), count);
        return names;
    };
    EXPECT_EQ(cast(ray, 8), "3579");
    // With too little room the nearest hits are kept, whatever order the colliders come in.
    EXPECT_EQ(cast(ray, 2), "35");
    EXPECT_EQ(cast(ray, 0), "");
    // The box at 7 has its front face at 6.5, just past the limit.
    EXPECT_EQ(cast(ray, 8, {.maxDistance = 6}), "35");
    EXPECT_EQ(cast(ray, 8, {.layers = LayerMask::Of(8)}), "7");
    EXPECT_EQ(cast(ray, 8, {.triggers = TriggerRule::Ignore}), "579");
    // A ray with a NaN origin or without a direction hits nothing.
    EXPECT_EQ(cast(Ray({NAN, 0, 0}, Vector3::Forward()), 8), "");
    EXPECT_EQ(cast(Ray({}, {}), 8), "");
    RaycastHit nearest;
    Physics::Raycast(ray, {&nearest, 1});
    EXPECT_FLOAT_EQ(nearest.distance, 2.5F);
}

} // namespace
} // namespace Engine
