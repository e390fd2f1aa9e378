/*
 * Binds the Box2D physics library to scripts as the module `box2d`. A script makes a world with
 * `new_world` and calls `new_body` on it; the resulting `Body` shares ownership of the world and
 * points to a body inside it. Numbers from scripts pass through `Within` before they reach the
 * library, and a value out of range is thrown as an exception. Access to a body goes through
 * `Live`, which throws once the body is destroyed.
 */
#include "base/format.h"
#include "lua/modules/registration.h"
#include "lua/registry.h"

#include <box2d/box2d.h>

namespace Scripting {
namespace {

// The library aborts on numbers that it cannot compute with, so they are kept well inside these limits.
constexpr float kMaxMagnitude = 1e6F;
constexpr float kMinSize = 0.01F; ///< Metres.
constexpr float kMaxSize = 1e4F;
constexpr float kMinDensity = 1e-3F; ///< Kilograms per square metre.
constexpr float kMinStep = 1e-6F;    ///< Seconds.
constexpr float kMaxStep = 1;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float Within(float value, float low, float high, std::string_view what) {
    // The condition is negated as a whole so that NaN, for which every comparison is false, is
    // refused too.
    if (!(value >= low && value <= high)) {
        throw Base::ArgumentOutOfRange(Base::Format("{0} must lie between {1} and {2}", what, low, high));
    }
    return value;
}

b2Vec2 CheckedVector(float x, float y) {
    return {Within(x, -kMaxMagnitude, kMaxMagnitude, "x"), Within(y, -kMaxMagnitude, kMaxMagnitude, "y")};
}

float CheckedSize(float size) {
    return Within(size, kMinSize, kMaxSize, "a size");
}

b2BodyType BodyTypeNamed(std::string_view name) {
    constexpr std::pair<std::string_view, b2BodyType> kTypes[] = {
        {"static", b2_staticBody}, {"kinematic", b2_kinematicBody}, {"dynamic", b2_dynamicBody}};
    for (const auto& [known, type] : kTypes) {
        if (known == name) {
            return type;
        }
    }
    throw Base::ArgumentError(Base::Format("{0:q} is no body type", name));
}

/// Keeps its world alive. The body stays in the world until `Destroy`, whether or not a script holds it.
class Body {
public:
    Body(std::shared_ptr<b2World> world, const b2BodyDef& definition)
        : world_(std::move(world)), body_(world_->CreateBody(&definition)) {}

    void AddBox(float width, float height, std::optional<float> density) {
        b2PolygonShape box;
        // `SetAsBox` takes half the sides: a width of 2 is passed as 1.
        box.SetAsBox(CheckedSize(width) / 2, CheckedSize(height) / 2);
        AddShape(box, density);
    }

    void AddCircle(float radius, std::optional<float> density) {
        b2CircleShape circle;
        circle.m_radius = CheckedSize(radius);
        AddShape(circle, density);
    }

    std::pair<float, float> Position() const { return {Live().GetPosition().x, Live().GetPosition().y}; }

    void SetPosition(float x, float y) {
        Live().SetTransform(CheckedVector(x, y), Live().GetAngle());
        // `SetTransform` does not wake a sleeping body, which would then hang at its new place
        // without falling.
        Live().SetAwake(true);
    }

    std::pair<float, float> Velocity() const {
        return {Live().GetLinearVelocity().x, Live().GetLinearVelocity().y};
    }

    void SetVelocity(float x, float y) { Live().SetLinearVelocity(CheckedVector(x, y)); }

    void Destroy() {
        if (body_) {
            // The pointer is cleared along with the body, so a second `Destroy` does nothing and
            // the other methods throw.
            world_->DestroyBody(std::exchange(body_, nullptr));
        }
    }

private:
    b2Body& Live() const {
        if (!body_) {
            throw Base::NullReference("the body is destroyed");
        }
        return *body_;
    }

    void AddShape(const b2Shape& shape, std::optional<float> density) {
        // The library copies the shape, so a local one is enough. Without a density, 1 is used.
        Live().CreateFixture(&shape, Within(density.value_or(1), kMinDensity, kMaxMagnitude, "the density"));
    }

    // Must stay declared before `body_`, whose initialiser already uses `world_`.
    std::shared_ptr<b2World> world_;
    b2Body* body_;
};

std::shared_ptr<Body> NewBody(std::shared_ptr<b2World> world, std::string_view type, float x, float y) {
    if (!world) {
        throw Base::NullReference("the world is null");
    }
    // The type and the position are checked before the body is created, so a bad argument leaves
    // the world as it was.
    b2BodyDef definition;
    definition.type = BodyTypeNamed(type);
    definition.position = CheckedVector(x, y);
    return std::make_shared<Body>(std::move(world), definition);
}

void Step(b2World& world, float seconds) {
    // A step of 0 or 1e-7 is accepted but does nothing; a negative one, or one above a second,
    // throws.
    if (Within(seconds, 0, kMaxStep, "the step") >= kMinStep) {
        world.Step(seconds, kVelocityIterations, kPositionIterations);
    }
}

} // namespace

void BindBox2dModule(Registry& registry) {
    registry.Module("box2d").ThreadSafe().Static(
        "new_world", [](float x, float y) { return std::make_shared<b2World>(CheckedVector(x, y)); });
    registry.Class<b2World>("box2d.World").ThreadSafe().Method<&NewBody>("new_body").Method<&Step>("step");
    registry.Class<Body>("box2d.Body")
        .ThreadSafe()
        .Method<&Body::AddBox>("add_box")
        .Method<&Body::AddCircle>("add_circle")
        .Method<&Body::Position>("get_position")
        .Method<&Body::SetPosition>("set_position")
        .Method<&Body::Velocity>("get_velocity")
        .Method<&Body::SetVelocity>("set_velocity")
        .Method<&Body::Destroy>("destroy");
}

} // namespace Scripting
