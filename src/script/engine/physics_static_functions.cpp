#include "base/immortal.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "script/common/target.h"
#include "script/engine/registration.h"
#include "timeline/contacts/collision_detection_behaviour.h"

namespace Quarlow::Lua {
namespace {

using Engine::BoxCollider;
using Engine::RaycastHit;
using Engine::Rigidbody;
using Engine::TriggerRule;

/// Scripts keep it and pass it to every cast.
using HitArray = std::shared_ptr<std::vector<RaycastHit>>;
using HitsAndCount = std::tuple<HitArray, int>;
/// Positive when the first hit belongs after the second.
using HitComparer = std::function<double(RaycastHit, RaycastHit)>;

/// Scripts can make one; it holds nothing.
struct PhysicsStaticFunctions {};

/// Orders hits by the world z of the objects that were hit. One without a collider equals any other.
struct RaycastHitComparer {
    static int Compare(const RaycastHit& first, const RaycastHit& second) {
        if (!first.collider || !second.collider) {
            return 0;
        }
        const float firstZ = first.collider->GetTransform().Position().z;
        const float secondZ = second.collider->GetTransform().Position().z;
        return (firstZ > secondZ) - (firstZ < secondZ);
    }
};

/// The comparer that a script has put in place of the built-in one, if any.
struct Replacement {
    HitComparer comparer;
};

HitComparer CurrentComparer() {
    const HitComparer& replacement = Immortal<Replacement>().comparer;
    return replacement ? replacement : &RaycastHitComparer::Compare;
}

void ReplaceComparer(HitComparer comparer) {
    Immortal<Replacement>().comparer = std::move(comparer);
}

/// By insertion, since no comparer can be trusted to be a strict ordering. A script's may also raise or make
/// the array grow, so this only swaps, and keeps nothing but indices across a call.
void SortFirst(int count, std::vector<RaycastHit>& hits, const HitComparer& compare) {
    for (int next = 1; next < count; ++next) {
        for (int place = next; place > 0 && compare(hits[place - 1], hits[place]) > 0; --place) {
            std::swap(hits[place - 1], hits[place]);
        }
    }
}

HitArray CreateRaycastHits(int count) {
    if (count < 0) {
        throw ArgumentError("the number of hits is negative");
    }
    return std::make_shared<std::vector<RaycastHit>>(count);
}

HitsAndCount RaycastNonAlloc(Ray ray, HitArray hits, float maxDistance, int layer, TriggerRule triggers) {
    if (!hits) {
        throw NullReference("there is no hit array");
    }
    return {hits,
            Engine::Physics::Raycast(ray, *hits, {maxDistance, Engine::LayerMask::Of(layer), triggers})};
}

HitsAndCount RaycastNonAllocSort(Ray ray, HitArray hits, float maxDistance, int layer, TriggerRule triggers) {
    const int count = std::get<int>(RaycastNonAlloc(ray, hits, maxDistance, layer, triggers));
    SortFirst(count, *hits, CurrentComparer());
    return {hits, count};
}

Ray GetRay(const Engine::Camera& camera, float x, float y) {
    return camera.ScreenPointToRay({x, y});
}

void BindCasts(Scripting::Registry& registry) {
    registry.Class<PhysicsStaticFunctions>("Quarlow.Lua.PhysicsStaticFunctions")
        .Constructor<>()
        .StaticProperty<&CurrentComparer, &ReplaceComparer>("raycastHitComparer")
        .Static<&CreateRaycastHits>("CreateRaycastHits")
        .Static<&RaycastNonAlloc>("RaycastNonAlloc")
        .Static<&RaycastNonAllocSort>("RaycastNonAllocSort")
        .Static<&GetRay>("GetRay");
}

void BindBoxCollider(Scripting::Registry& registry) {
    using Box = ExpectedTarget<BoxCollider>;
    // Scripts call it by this spelling.
    registry.Class("Quarlow.Lua.BoxColiderStaticFunctions")
        .Static("GetCenter", [](Box box) { return Numbers(box.Read(&BoxCollider::Center)); })
        .Static("GetSize", [](Box box) { return Numbers(box.Read(&BoxCollider::Size)); })
        .Static("SetSize",
                [](Box box, float x, float y, float z) {
                    box.Call(&BoxCollider::SetSize, Vector3{x, y, z});
                })
        .Static("GetBoundsCenter",
                [](Box box) { return Numbers(box.Read(&BoxCollider::WorldBounds).center); })
        // These three give one vector, not its numbers.
        .Static("GetBoundsMin", [](Box box) { return box.Read(&BoxCollider::WorldBounds).Min(); })
        .Static("GetBoundsMax", [](Box box) { return box.Read(&BoxCollider::WorldBounds).Max(); })
        .Static("GetBoundsSize", [](Box box) { return box.Read(&BoxCollider::WorldBounds).Size(); });
}

using Body = ExpectedTarget<Rigidbody>;

void SetVelocity(Body body, float x, float y, float z) {
    body.Call(&Rigidbody::SetVelocity, Vector3{x, y, z});
}

void MoveDeltaPosition(Body body, float x, float y, float z) {
    if (body) {
        body->MovePosition(body->GetTransform().Position() + Vector3{x, y, z});
    }
}

void SetMovePositionSpeed(Target<G7::CourtYardScene::CollisionDetectionBehaviour> mover, float x, float y,
                          float z) {
    mover.GetOrAdd().SetMovePositionSpeed(x, y, z);
}

void BindRigidbody(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.RigidbodyStaticFunctions")
        .Static("GetIsKinematic", [](Body body) { return body.Read(&Rigidbody::IsKinematic); })
        .Static("SetIsKinematic", [](Body body, bool flag) { body.Call(&Rigidbody::SetIsKinematic, flag); })
        .Static<&SetVelocity>("SetVelocity")
        .Static<&MoveDeltaPosition>("MoveDeltaPosition")
        .Static<&SetMovePositionSpeed>("SetMovePositionSpeed");
}

} // namespace

void BindPhysicsFunctions(Scripting::Registry& registry) {
    BindCasts(registry);
    BindBoxCollider(registry);
    BindRigidbody(registry);
}

} // namespace Quarlow::Lua
