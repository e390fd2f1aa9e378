/*
 * Runs Lua scripts against the engine's bindings and lets the scripts do most of the asserting.
 * Covered are value types, building and searching a tree of objects, looking up component types by
 * short name, and reading a number without allocating. The lookup test registers types between two
 * scripts, so its order matters.
 */
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using EngineBindingsTest = Testing::EngineTest;

// Each character gives a separate type with its own prefix, so A.Lamp and B.Lamp share the short
// name Lamp.
template <char Family>
class Lamp : public Component {
public:
    static Description<Lamp> Describe() { return Declare<Lamp, Component>(Family + std::string(".Lamp")); }
};

// Vectors are values: writing to transform.position.x changes a copy, and the object stays where
// it was.
TEST_F(EngineBindingsTest, ValuesComputeAndAreCopied) {
    RunLua(R"(
        local Vector2, Vector3, Color = Engine.Vector2, Engine.Vector3, Engine.Color
        assert(2 * Vector3(1, 2, 3) - Vector3.one / 2 == Vector3(1.5, 3.5, 5.5))
        assert(Vector2(3, 4).magnitude == 5 and -Vector2.up == Vector2.down)
        assert(Vector2(1, 0) ~= Vector3(1, 0, 0))
        assert(Engine.Quaternion.FromEuler(0, 90, 0) * Vector3.forward == Vector3.right)
        assert(Color(1, 0, 0) == Color.red and (Color.white * Color.blue).r == 0)
        assert(Engine.Rect(1, 1, 2, 2):Contains(Vector2(2, 2)))

        local transform = Engine.SceneObject().transform
        transform.position.x = 5
        assert(transform.position == Vector3.zero))");
}

// The cart is at x = 1 and the wheel at 0, so keeping the wheel's world position makes its local x
// -1. The search through children includes the cart itself and skips the inactive wheel unless
// told otherwise. Destroying the cart destroys the wheel with it, after which reading its name
// raises an error.
TEST_F(EngineBindingsTest, ScriptsBuildAndSearchATree) {
    RunLua(R"(
        local cart, wheel = Engine.SceneObject("Cart"), Engine.SceneObject("Wheel")
        cart.transform.position = Engine.Vector3(1, 0, 0)
        wheel.transform:SetParent(cart.transform)
        assert(wheel.transform.localPosition.x == -1, "the world pose is kept unless asked otherwise")
        assert(cart.transform:GetChild(0).sceneObject == wheel and wheel.parent == cart)

        local copy = Engine.SceneObject.Instantiate(cart)
        assert(copy.transform:Find("Wheel") and not copy.transform:Find("Axle"))
        wheel:SetActive(false)
        assert(#cart:GetComponentsInChildren("Transform") == 1)
        assert(#cart:GetComponentsInChildren("Transform", true) == 2)

        Engine.Object.DestroyImmediate(cart)
        assert(not Engine.Object.IsAlive(wheel) and not pcall(function() return wheel.name end)))");
}

TEST_F(EngineBindingsTest, AShortTypeNameServesWhileItIsUnambiguous) {
    RegisterType<Lamp<'A'>>();
    // Leaves post global so that the second script can use it after B.Lamp is registered. A known
    // type that is absent gives nil, while an unknown name or one that is no component raises an
    // error.
    RunLua(R"(
        post = Engine.SceneObject("Post")
        assert(post:GetComponent("Lamp") == nil)
        assert(post:AddComponent("A.Lamp") == post.transform:GetComponent("Lamp"))
        assert(not pcall(post.GetComponent, post, "Lantern"))
        assert(not pcall(post.AddComponent, post, "Engine.SceneObject")))");
    // From here on "Lamp" fits two types and is refused, while the full name still works.
    RegisterType<Lamp<'B'>>();
    RunLua(R"(assert(post:GetComponent("A.Lamp") and not pcall(post.GetComponent, post, "Lamp")))");
}

TEST_F(EngineBindingsTest, ReadingANumberAllocatesNothing) {
    const auto read = Lua().Load("return Engine.Time.frameCount");
    const auto grow = Lua().Load("return {}");
    // Runs both chunks once beforehand, so that allocations made only on first use are not
    // counted.
    read();
    grow();
    const Testing::AllocationCounter allocations;
    read();
    EXPECT_EQ(allocations.Count(), 0U);
    grow();
    EXPECT_GT(allocations.Count(), 0U) << "the counter sees Lua's allocations";
}

} // namespace
} // namespace Engine
