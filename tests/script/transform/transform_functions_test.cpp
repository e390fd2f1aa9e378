/*
 * Runs the Lua transform functions on a small tree, first on valid targets and then on nil,
 * destroyed or unsuitable ones. SetUp loads the tree and defines gives, which compares lists of
 * numbers with a tolerance of 0.001. It also makes an object and destroys it at once, so that
 * scripts hold a reference that is no longer nil in Lua but has no object behind it.
 */
#include "support/client/client_test.h"

namespace {

class TransformFunctionsTest : public Testing::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Hub starts inactive, which lets the tests show that paths and layers reach inactive
        // objects.
        LoadScene(R"({"objects": [
            {"name": "Cart", "children": [{"name": "Wheel", "children": [{"name": "Hub", "active": false}]},
                                          {"name": "wheel"}, {"name": "Wheel"}]},
            {"name": "Panel", "components": {"Engine.RectTransform": {"sizeDelta": [1000, 500]}},
             "children": [{"name": "Box", "components": {"Engine.RectTransform": {}}}]}]})");
        // These names are global because each test reads them from its own chunk; find is needed
        // only here.
        RunLua(R"(
            T, R = Quarlow.Lua.TransformStaticFunctions, Quarlow.Lua.RectTransformStaticFunctions
            local find = Engine.SceneObject.Find
            cart, panel, box = find("Cart"), find("Panel"), find("Box")
            gone = Engine.SceneObject()
            Engine.Object.DestroyImmediate(gone)

            function gives(expected, ...)
                local actual = {...}
                local message = "got " .. table.concat(actual, ", ")
                assert(#actual == #expected, message)
                for i, value in ipairs(expected) do assert(math.abs(actual[i] - value) < 1e-3, message) end
            end)");
    }
};

TEST_F(TransformFunctionsTest, PosesTravelAsNumbers) {
    // Angles come back between 0 and 360, so -45 is read as 315, and in the world as 90 - 45 = 45.
    // The lossy scale multiplies the cart's 2 with (1, 2, 3). After the two moves the cart is at
    // (2, 2, 13), and the wheel, still 2 further along x, at (4, 2, 13).
    RunLua(R"(
        local wheel = T.GetChild(cart, "Wheel")
        T.SetPosition(cart, 1, 2, 3)
        T.SetLocalScale(cart.transform, 2, 2, 2)
        T.SetWorldEuler(cart, 0, 90, 0)
        T.SetLocalPosition(wheel, 0, 0, 1)
        T.SetLocalScale(wheel, 1, 2, 3)
        T.SetLocalEuler(wheel, 0, -45, 0)
        gives({3, 2, 3}, T.GetPosition(wheel))
        gives({3, 2, 3}, T.GetPosition(wheel.transform))
        gives({0, 0, 1}, T.GetLocalPosition(wheel))
        gives({1, 2, 3}, T.GetLocalScale(wheel.transform))
        gives({2, 4, 6}, T.GetLossyScale(wheel))
        gives({0, 315, 0}, T.GetLocalEuler(wheel))
        gives({0, 45, 0}, T.GetWorldEuler(wheel))

        T.TranslateRelativeToSelf(cart.transform, 0, 0, 1)
        T.TranslateRelativeToWorld(cart.transform, 0, 0, 10)
        gives({2, 2, 13}, T.GetPosition(cart))
        T.SetParent(wheel.transform, panel.transform, true)
        gives({4, 2, 13}, T.GetPosition(wheel)))");
}

TEST_F(TransformFunctionsTest, ScriptsWalkAndChangeTheTree) {
    // An object counts as a child of itself. Matching children keep their order in the tree, so
    // wheels[1] is the one that holds Hub. A name without a match gives a count of 0.
    RunLua(R"(
        local hub = T.GetChild(cart.transform, "Wheel/Hub")
        assert(T.IsChildOf(hub, cart) and T.IsChildOf(cart, cart) and not T.IsChildOf(cart, hub))
        local wheels, count = T.GetSameNameChildren(cart, "Wheel")
        assert(count == 2 and #wheels == 2 and wheels[1] == hub.parent)
        assert(select(2, T.GetSameNameChildren(cart, "Horse")) == 0)
        assert(T.GetName(T.GetFirstOrderChildren(cart)[2]) == "wheel")

        T.SetLayer(cart, 9)
        assert(T.GetLayer(hub) == 9)
        T.SetActive(hub, true)
        T.SetActive(cart, false)
        assert(T.IsActive(hub) and not T.IsAciveInHierarchy(hub))
        T.SetName(hub, "")
        assert(T.GetName(hub) == "none"))");
}

TEST_F(TransformFunctionsTest, RectanglesMoveAndGrowByAnchorsAndOffsets) {
    // GetSize returns an anchor span and an offset per axis, here 0.2 with -20 and 0.3 with -20. A
    // width of (0, 40) closes the horizontal anchors, leaving 40 pixels whatever the panel's
    // width. With full anchors, the offsets give a size delta of -3 - 1 = -4 and -4 - 2 = -6; with
    // the pivot in the middle, the position is 1 - 2 = -1 and 2 - 3 = -1. SetZRotation turns from
    // (1, 0) to (0, -1), which is 270 degrees, and clears the x and y angles.
    RunLua(R"(
        R.SetAnchorAndOffset(box, 0.2, 0.2, 0.4, 0.5, 10, 10, -10, -10)
        gives({180, 130}, R.GetRectSize(box))
        R.SetPosition(box, 0.5, 0, 0.2, 10)
        gives({0.5, 0.2, 0.7, 0.5, 0, 10, -20, -10}, R.GetAnchorAndOffset(box))
        gives({0.2, -20, 0.3, -20}, R.GetSize(box))

        R.SetYPosition(box, 0, 5)
        R.TranslatePixels(box.transform, 1, 2)
        R.TranslatePixels(box, 1, 2)
        R.SetWidth(box, 0, 40)
        gives({0.5, 2, 0, 9}, R.GetPosition(box.transform))
        gives({40, 130}, R.GetRectSize(box))
        R.SetSize(box, 0.1, 1, 0, 30)
        gives({0, 30}, R.GetHeight(box))

        R.SetAnchor(box, 0, 0, 1, 1)
        R.SetOffset(box, 1, 2, -3, -4)
        gives({-4, -6}, R.GetDeltaSize(box))
        gives({-1, -1}, R.GetAnchoredPosition(box))

        T.SetLocalEuler(box, 10, 20, 30)
        R.SetZRotation(box, 1, 0, 0, -1)
        gives({0, 0, 270}, T.GetLocalEuler(box)))");
}

TEST_F(TransformFunctionsTest, AMissingTargetGivesADefaultOrRaises) {
    // Each target is wrapped in a table because ipairs would stop at a bare nil. Getters answer
    // with neutral values, such as a scale of 1 and a layer of -1, and the setters called directly
    // do nothing. The members in the inner loop raise instead, so a script cannot rely on one rule
    // for the whole family. Cart does exist but has no RectTransform: its sizes read as zeros and
    // it is not moved under the panel.
    RunLua(R"(
        for _, missing in ipairs({{}, {gone}}) do
            local object = missing[1]
            gives({0, 0, 0}, T.GetPosition(object))
            gives({1, 1, 1}, T.GetLocalScale(object))
            gives({1, 1, 1}, T.GetLossyScale(object))
            assert(T.GetName(object) == "" and T.GetLayer(object) == -1 and not T.IsActive(object))
            assert(T.GetChild(object, "Wheel") == nil and not T.IsChildOf(cart, object))
            T.SetPosition(object, 1, 2, 3)
            T.SetLocalScale(object, 1, 2, 3)
            R.SetParent(box, object)
            for _, member in ipairs({T.IsAciveInHierarchy, T.GetFirstOrderChildren, T.TranslateRelativeToSelf,
                                     R.GetRectSize, R.SetPosition, R.TranslatePixels}) do
                assert(not pcall(member, object, 1, 2, 3, 4))
            end
        end
        assert(box.parent == panel)

        R.SetSize(cart, 1, 2, 3, 4)
        R.SetParent(cart, panel)
        gives({0, 0, 0, 0}, R.GetSize(cart))
        gives({0, 0}, R.GetPivotPosition(cart))
        assert(cart.parent == nil))");
}

} // namespace
