/*
 * Poses, walks and lays out a small object tree through the Lua transform functions. SetUp loads
 * the tree and leaves the families and three of its objects in Lua globals. Poses and rectangles
 * are passed as plain numbers, and an object or its transform will do as the target.
 */
#include "script/family_test.h"

namespace {

class TransformFunctionsTest : public Testing::FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // Two children are called "Wheel" and one "wheel", so a lookup that ignores case gives a
        // wrong count. The panel measures 1000 by 500, from which the sizes of Box follow.
        LoadScene(R"({"objects": [
            {"name": "Cart", "children": [{"name": "Wheel", "children": [{"name": "Hub", "active": false}]},
                                          {"name": "wheel"}, {"name": "Wheel"}]},
            {"name": "Panel", "components": {"Engine.RectTransform": {"sizeDelta": [1000, 500]}},
             "children": [{"name": "Box", "components": {"Engine.RectTransform": {}}}]}]})");
        RunLua(R"(
            T, R = Lua.TransformStaticFunctions, Lua.RectTransformStaticFunctions
            cart, panel, box = find("Cart"), find("Panel"), find("Box"))");
    }
};

TEST_F(TransformFunctionsTest, PosesTravelAsNumbers) {
    // The wheel's local (0, 0, 1) is doubled by the cart's scale and turned by 90 degrees onto x,
    // giving (1 + 2, 2, 3). Moving the cart relative to itself also goes along x, but by 1,
    // without the scale. The true in SetParent keeps the world position.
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
    // Setting the layer reaches the inactive Hub two levels down. IsActive reads the object's own
    // flag, so Hub stays active under an inactive cart. An empty name is replaced by "none".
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
    // Anchors scale with the panel and offsets add pixels: (0.4 - 0.2) * 1000 - 20 = 180 and (0.5
    // - 0.2) * 500 - 20 = 130. SetPosition takes an anchor and an offset per axis and keeps the
    // size. The two translations add up, taking x from 0 to 2 and y from 5 to 9.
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

TEST_F(TransformFunctionsTest, ReparentingNeedsBothEnds) {
    // A nil parent leaves Box under the panel, and Cart stays a root because it has no
    // RectTransform.
    RunLua(R"(
        assert(not T.IsChildOf(cart, nil))
        T.SetParent(box.transform, nil, true)
        R.SetParent(box, nil)
        R.SetParent(cart, panel)
        assert(box.parent == panel and cart.parent == nil))");
}

} // namespace
