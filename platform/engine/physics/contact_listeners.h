#pragma once

namespace Engine {

class Collider;

// A component hears of contacts by deriving publicly from one of these. It hears those of the colliders on
// its own object and, when that has a body, of all colliders attached to the body. A child with a body of its
// own therefore keeps its contacts to itself.
//
// The calls come in the fixed step, ends first. A contact stays from the step after its beginning. It ends
// when the two part or one is switched off, and without a call when one is destroyed.

/// Contacts in which at least one side is a trigger.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// Contacts between two solid colliders.
class CollisionListener {
public:
    virtual void OnCollisionBegin(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionEnd(Collider& /*other*/) {}

protected:
    ~CollisionListener() = default;
};

} // namespace Engine
