#pragma once

#include "engine/scene/object_table.h"

#include <concepts>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A weak, trivially copyable reference to an engine object. It tests false once its target is
/// destroyed, and `->` or `*` on a dead or empty one raises `NullReference`. Main thread only.
///
/// `==` compares identities, which outlast the object, so a dead reference still finds its entry in a map.
/// A dead reference therefore differs from an empty one; compare `Get()` where the two should count as equal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : id_(object.Id()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : id_(other.Id()) {}

    /// The caller vouches that the id names a `T`.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    ObjectId Id() const { return id_; }
    explicit operator bool() const { return ObjectTable::Find(id_) != nullptr; }
    /// Null when dead. The pointer is good until the running callback returns; never store it.
    T* Get() const { return static_cast<T*>(ObjectTable::Find(id_)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) [[unlikely]] {
            ThrowNullReference(typeid(T*));
        }
        return object;
    }

    /// Null when the target is dead or no `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(Ref, Ref) = default;
    template <class U>
    bool operator==(const U* object) const {
        return id_ == (object ? object->Id() : ObjectId{});
    }
    /// Would be false for a destroyed object. Test the reference itself.
    bool operator==(std::nullptr_t) const = delete;

private:
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A counted reference: an asset lives while it has one of these, unless it is destroyed outright or its
/// bundle is unloaded, after which the reference tests false like any other. It may also name a scene
/// object or component, which it does not keep alive. Main thread only.
///
/// Keep a new asset in one of these: `Ref<T> weak = MakeAsset<T>();` is dead at its semicolon.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* object) : AssetRef(Ref<T>(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> AssetRef(Ref<U> ref) : ref_(ref) { ObjectTable::AddHolder(Id()); }
    template <class U>
    requires std::convertible_to<U*, T*> AssetRef(const AssetRef<U>& other) : AssetRef(other.Weak()) {}
    AssetRef(const AssetRef& other) : ref_(other.ref_) { ObjectTable::AddHolder(Id()); }
    AssetRef(AssetRef&& other) noexcept : ref_(std::exchange(other.ref_, {})) {}
    AssetRef& operator=(AssetRef other) noexcept {
        std::swap(ref_, other.ref_);
        return *this;
    }
    ~AssetRef() {
        if (Id() != ObjectId{}) {
            ObjectTable::RemoveHolder(Id());
        }
    }

    ObjectId Id() const { return ref_.Id(); }
    Ref<T> Weak() const { return ref_; }
    template <class U>
    requires std::convertible_to<T*, U*>
    operator Ref<U>() const { return ref_; }

    explicit operator bool() const { return static_cast<bool>(ref_); }
    T* Get() const { return ref_.Get(); }
    T& operator*() const { return *ref_; }
    T* operator->() const { return ref_.operator->(); }

    template <class U>
    AssetRef<U> As() const {
        return ref_.template As<U>();
    }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;
    template <class U>
    bool operator==(Ref<U> other) const {
        return Id() == other.Id();
    }
    template <class U>
    bool operator==(const U* object) const {
        return ref_ == object;
    }
    bool operator==(std::nullptr_t) const = delete;

private:
    Ref<T> ref_;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(Engine::Ref<T> ref) const { return ref.Id().Packed(); }
};

template <class T>
struct std::hash<Engine::AssetRef<T>> {
    std::size_t operator()(const Engine::AssetRef<T>& ref) const { return ref.Id().Packed(); }
};
