/*
 * Adds components to a scene object, finds them by type and calls them. Adding runs in two phases:
 * Attach first puts the requested component and whatever it requires into the list, then
 * AddComponent reconciles the newcomers if the object is active. AttachTransform keeps the
 * transform at index 0, where GetTransform looks for it. SendMessage and the header's Notify both
 * go through NotifyComponents, which decides which components may be called.
 */
#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <array>

namespace Engine {

Transform& SceneObject::GetTransform() const {
    return *Ref<Transform>::FromId(components_.empty() ? ObjectId{} : components_[0].Id());
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!IsAlive()) {
        ThrowNullReference(typeid(this));
    }
    const CallbackScope scope(CallbackScope::Free::Later);
    // Attaching appends, so everything from this index on is new. With 3 components present, a
    // type that needs one absent other puts that at index 3 and itself at 4.
    const auto firstNew = static_cast<std::ptrdiff_t>(components_.size());
    std::vector<const TypeInfo*> underWay;
    Component& component = Attach(type, underWay);

    if (activeInHierarchy_) {
        // A copy, because waking a component can run callbacks that change the list.
        std::vector<Ref<Component>> added(components_.begin() + firstNew, components_.end());
        // Replacing a transform does not lengthen the list, so the range above misses it. It is
        // recognised by not being woken yet, and goes in front to wake before the others.
        if (!GetTransform().woken_) {
            added.insert(added.begin(), components_[0]);
        }
        for (const Ref<Component> newcomer : added) {
            // The callbacks of an earlier newcomer may have destroyed this one.
            if (newcomer) {
                newcomer->Reconcile();
            }
        }
    }
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type, std::vector<const TypeInfo*>& underWay) {
    if (!type.IsA(TypeOf<Component>()) || !type.construct) {
        throw ArgumentError(Format("{0} is no component that can be added", type.name));
    }
    // A transform type is refused if the present transform already is of that type or a subclass.
    // For other types, uniqueAs names the type that may occur once, so two different subclasses of
    // it also exclude each other.
    if (type.IsA(TypeOf<Transform>()) ? GetComponent(type)
        : type.uniqueAs               ? GetComponent(type.uniqueAs())
                                      : nullptr) {
        throw InvalidOperation(Format("{0:q} cannot have a second {1}", Path(), type.name));
    }
    if (type.IsA(TypeOf<Transform>())) {
        return AttachTransform(type);
    }

    // Requirements are attached by recursion before the component itself, so they precede it in
    // the list. If A and B require each other, adding A starts B, B finds A in underWay and goes
    // ahead without it, and the list ends with B, A.
    for (const TypeInfo::Getter getRequired : type.requiredComponents) {
        const TypeInfo& required = getRequired();
        underWay.push_back(&type); // Components may require each other.
        const bool coming =
            std::ranges::any_of(underWay, [&](const TypeInfo* t) { return t->IsA(required); });
        // A subclass of the required type satisfies the requirement, whether present or under way.
        if (!coming && !GetComponent(required)) {
            Attach(required, underWay);
        }
        underWay.pop_back();
    }
    auto& component = static_cast<Component&>(ObjectTable::Add(type.construct(), type));
    component.owner_ = this;
    components_.PushBack(component);
    ++attachments_;
    return component;
}

// Puts the first transform into an empty list, or exchanges the present one under its old
// identity.
Component& SceneObject::AttachTransform(const TypeInfo& type) {
    if (components_.empty()) {
        auto& transform = static_cast<Transform&>(ObjectTable::Add(type.construct(), type));
        transform.owner_ = this;
        components_.PushBack(transform);
        ++attachments_;
        return transform;
    }

    Transform& old = GetTransform();
    // Attach has already refused the present type and its bases, so what fails here is a type from
    // another branch: of two sibling subclasses, neither can replace the other.
    if (!type.IsA(old.Type())) { // References to the old one would reach an object of another class.
        throw InvalidOperation(
            Format("{0} cannot replace the {1} of {2:q}", type.name, old.Type().name, Path()));
    }
    // Read before the replacement, while the old transform still exists.
    const Transform::Pose local{old.LocalPosition(), old.LocalRotation(), old.LocalScale()};
    old.InvalidateWorldPose();
    // The list needs no change, since its entry at index 0 refers to the transform by an id that
    // the new one takes over.
    auto& transform = static_cast<Transform&>(ObjectTable::Replace(old, type.construct(), type));
    ++attachments_;
    transform.owner_ = this;
    transform.OnRelinked();
    transform.SetLocalPosition(local.position);
    transform.SetLocalRotation(local.rotation);
    transform.SetLocalScale(local.scale);
    // The children's transforms now hang under a different transform object, so they are told as
    // well.
    for (const Ref<SceneObject> child : children_) {
        child->GetTransform().OnRelinked();
    }
    return transform;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const Ref<Component> component : components_) {
        if (component->Type().IsA(type)) {
            return component;
        }
    }
    return nullptr;
}

void SceneObject::NotifyComponents(const std::function<void(Component&)>& call) {
    // Walks a copy, since the calls may change the list. The usual short one needs no allocation.
    std::array<Ref<Component>, 16> few;
    std::vector<Ref<Component>> many;
    std::span<const Ref<Component>> components;
    if (components_.size() <= few.size()) {
        // The span ends where the copying ended: 3 components give a span of 3, not of all 16
        // places.
        components = {few.begin(), std::ranges::copy(components_, few.begin()).out};
    } else {
        many.assign(components_.begin(), components_.end());
        components = many;
    }

    const CallbackScope scope;
    for (const Ref<Component> component : components) {
        // Tested right before each call, since an earlier call may have destroyed or finished this
        // component. Components added meanwhile are not in the copy and are not called.
        if (component && component->woken_ && !component->finished_) {
            Guarded([&] { call(*component); });
        }
    }
}

bool SceneObject::SendMessage(std::string_view method, const std::string& text) {
    bool received = false;
    NotifyComponents([&](Component& component) {
        // From the back, so that a subclass's entry hides its base's.
        const std::vector<TypeInfo::Message>& messages = component.Type().messages;
        const auto found =
            std::find_if(messages.rbegin(), messages.rend(),
                         [&](const TypeInfo::Message& message) { return message.name == method; });
        if (found != messages.rend()) {
            // Set before the delivery, so the answer does not depend on how the handler ends.
            received = true;
            found->deliver(component, text);
        }
    });
    return received;
}

} // namespace Engine
