/*
 * Casts rays at a row of boxes and moves a rigid body through the Lua physics functions. SetUp
 * leaves the ray, the boxes and one reusable hits array in Lua globals, and the tests read the
 * outcome as a string of box names. Since the array keeps its old entries behind the new ones, the
 * result of a cast depends on the casts before it. The body test instead alternates Lua chunks
 * with physics steps.
 */
#include "script/family_test.h"
#include "support/allocation_counter.h"

namespace {

class PhysicsFunctionsTest : public Testing::FamilyTest {
protected:
    /// Four boxes on layer 1 along a ray down the x axis, the last a trigger, and one on layer 0 before them.
    void SetUp() override {
        FamilyTest::SetUp();
        // The boxes are 40 deep, so the ray at z = 0 crosses them despite their different z
        // positions. Along the ray the order is x, a, b, c, d, but by z it is d (-9), b (-2), c
        // (3), a (5). That difference shows whether a cast was sorted. The array has five slots,
        // one more than layer 1 can fill, and names prints an empty slot as "-".
        RunLua(R"(
            P, Body, Box = Lua.PhysicsStaticFunctions, Lua.RigidbodyStaticFunctions, Lua.BoxColiderStaticFunctions
            function wall(name, x, z, layer)
                local object = Engine.SceneObject(name)
                object.layer = layer
                object:AddComponent("BoxCollider")
                Box.SetSize(object, 1, 1, 40)
                Lua.TransformStaticFunctions.SetPosition(object, x, 0, z)
                return object
            end
            wall("x", 1, 0, 0)
            wall("a", 2, 5, 1)
            wall("b", 4, -2, 1)
            wall("c", 6, 3, 1)
            wall("d", 8, -9, 1):GetComponent("Collider").isTrigger = true
            ray = Engine.Ray(Engine.Vector3.zero, Engine.Vector3.right)
            hits = P.CreateRaycastHits(5)

            function names(array)
                local text = ""
                for i = 1, #array do text = text .. (array[i].collider and array[i].collider.name or "-") end
                return text
            end)");
    }
};

TEST_F(PhysicsFunctionsTest, CastsRefillTheFrontOfOneArray) {
    // The layer is an index that wraps at 32, so 33 means layer 1. Passing 1 as the last argument
    // leaves out the trigger d, while 0 and 2 let it count. A cast writes only as many slots as it
    // has hits: after "bcad-", a single hit on x gives "xcad-". With two slots the cast keeps a
    // and b and then sorts them to "ba"; sorting before the cut would give "db".
    RunLua(R"(
        local same, count = P.RaycastNonAlloc(ray, hits, 100, 33, 0)
        assert(rawequal(same, hits) and count == 4 and names(hits) == "abcd-")
        same, count = P.RaycastNonAllocSort(ray, hits, 100, 1, 1)
        assert(rawequal(same, hits) and count == 3 and names(hits) == "bcad-")
        P.RaycastNonAllocSort(ray, hits, 1, 0, 2)
        assert(names(hits) == "xcad-")
        assert(names(P.RaycastNonAllocSort(ray, P.CreateRaycastHits(2), 100, 1, 2)) == "ba")
        raises("NullReference", P.RaycastNonAlloc, ray, nil, 100, 1, 0)
        raises("ArgumentError", P.CreateRaycastHits, -1)

        local camera = Engine.SceneObject():AddComponent("Engine.Camera")
        local ahead = P.GetRay(camera, camera.pixelWidth / 2, camera.pixelHeight / 2, 7).direction
        gives({0, 0, 1}, ahead.x, ahead.y, ahead.z))");
}

TEST_F(PhysicsFunctionsTest, ASortedCastAllocatesNothing) {
    // The function is compiled once and held here, so that compiling is not counted.
    const auto cast =
        RunLua<Scripting::LuaFunction>("return function() P.RaycastNonAllocSort(ray, hits, 100, 1, 2) end");
    // A first call outside the count lets one-time set-up allocate.
    cast();
    const Testing::AllocationCounter allocations;
    cast();
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(PhysicsFunctionsTest, AScriptsComparerMayDoAnything) {
    // The first comparer returns fractions, such as 0.02 for a and b, so rounding to a whole
    // number would lose the order. The second clears the comparer, grows the array and collects
    // garbage in the middle of a sort, which must still finish. The third fails once c is to be
    // placed, after a and b have changed places, so the array is left as "bacd" with no hit lost.
    // Setting nil brings back the order by z.
    RunLua(R"(
        local function sorted(comparer)
            P.raycastHitComparer = comparer
            return names(P.RaycastNonAllocSort(ray, hits, 100, 1, 2)):sub(1, 4)
        end
        local builtIn = P.raycastHitComparer
        assert(sorted(function(a, b) return (b.distance - a.distance) / 100 end) == "dcba")
        assert(builtIn(hits[1], hits[2]) == -1 and builtIn(hits[1], hits[5]) == 0)

        assert(sorted(function(a)
            P.raycastHitComparer = nil
            for _ = 1, 20 do hits[#hits + 1] = a end
            collectgarbage()
            return 1
        end) == "dcba")
        raises("no order", sorted, function(_, b) return b.collider.name == "c" and error("no order") or 1 end)
        assert(names(hits):sub(1, 4) == "bacd")
        assert(sorted(builtIn) == "dbca" and sorted(nil) == "dbca"))");
}

TEST_F(PhysicsFunctionsTest, ABoxTellsItsExtents) {
    // Centre and size are local, while the bounds include scale and position. For y, the centre is
    // 0 + 1 * 2 = 2 and the size 1 * 2 = 2, so the bounds run from 1 to 3.
    RunLua(R"(
        local object, Vector3 = find("a"), Engine.Vector3
        object:GetComponent("Collider").center = Vector3(0, 1, 0)
        object.transform.localScale = Vector3(2, 2, 1)
        gives({0, 1, 0}, Box.GetCenter(object))
        gives({1, 1, 40}, Box.GetSize(object))
        gives({2, 2, 5}, Box.GetBoundsCenter(object))
        assert(Box.GetBoundsMin(object) == Vector3(1, 1, -15) and Box.GetBoundsMax(object) == Vector3(3, 3, 25))
        assert(Box.GetBoundsSize(object) == Vector3(2, 2, 40)))");
}

TEST_F(PhysicsFunctionsTest, ScriptsDriveABody) {
    LoadScene(
        R"({"objects": [{"name": "Cart", "components": {"Engine.Rigidbody": {"useGravity": false}}}]})");
    RunLua(R"(
        cart, position = find("Cart"), Lua.TransformStaticFunctions.GetPosition
        Body.SetVelocity(cart, 0, 5, 0))");
    // Ten steps of 0.02 seconds at speed 5 move the cart by 1.
    Step(10);
    // MoveDeltaPosition only takes effect in the next step, so the position is unchanged when read
    // back here.
    RunLua(R"(
        gives({0, 1, 0}, position(cart))
        Body.SetIsKinematic(cart, true)
        Body.MoveDeltaPosition(cart, 1, 2, 3)
        assert(Body.GetIsKinematic(cart))
        gives({0, 1, 0}, position(cart)))");
    Step();
    // A second speed replaces the first: -5 for 0.2 seconds takes x from 1 to 0, and y and z stay
    // put.
    RunLua(R"(
        gives({1, 3, 3}, position(cart))
        Body.SetMovePositionSpeed(cart, 9, 9, 9)
        Body.SetMovePositionSpeed(cart, -5, 0, 0))");
    Step(10);
    RunLua("gives({0, 3, 3}, position(cart))");
}

} // namespace
