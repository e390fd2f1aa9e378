/*
 * Connects one declared field of a type-erased owner to the FieldCodec of its value, for loading,
 * copying and animation. One kind works straight on a data member; the other goes through a getter
 * and a setter, with a value held in between. Both first turn the void pointer back into the
 * owner, so it must have been made in the way OwnerAs expects.
 */
#pragma once

#include "engine/scene/content/field_codecs.h"

/// The two kinds of `FieldAccess` that a `Declaration` makes.
namespace Engine::FieldDetail {

// For a class derived from Object the pointer must have been made from an Object*, since a base
// can lie at another address than the whole; for other types, from a T*.
template <class T>
T& OwnerAs(void* owner) {
    if constexpr (std::derived_from<T, Object>) {
        return static_cast<T&>(*static_cast<Object*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

// False for a codec without AccessNumber, such as that of an enum, so such a field reports no
// number instead of failing to compile.
template <class Value>
concept HoldsNumbers = requires(Value& value, NumberAccess& access) {
    FieldCodec<Value>::AccessNumber(value, {}, access);
};

template <class T, class Value>
class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(Value T::*member) : member_(member) {}

    void Read(void* owner, const FieldReader& reader) const override {
        FieldCodec<Value>::Read(reader, In(owner));
    }
    void Copy(void* from, void* to, const ReferenceMap& references) const override {
        FieldCodec<Value>::Copy(In(from), In(to), references);
    }
    bool AccessNumber(void* owner, std::string_view path, NumberAccess& access) const override {
        if constexpr (HoldsNumbers<Value>) {
            return FieldCodec<Value>::AccessNumber(In(owner), path, access);
        }
        return false;
    }

private:
    Value& In(void* owner) const { return OwnerAs<T>(owner).*member_; }

    Value T::*member_;
};

template <class T, class Getter, class Setter>
class PropertyAccess final : public FieldAccess {
public:
    PropertyAccess(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}

    void Read(void* owner, const FieldReader& reader) const override {
        Value value = Get(owner);
        FieldCodec<Value>::Read(reader, value);
        // Reached only after a successful read; a failed one never calls the setter.
        Set(owner, std::move(value));
    }
    void Copy(void* from, void* to, const ReferenceMap& references) const override {
        Value source = Get(from);
        Value value{};
        FieldCodec<Value>::Copy(source, value, references);
        Set(to, std::move(value));
    }
    bool AccessNumber(void* owner, std::string_view path, NumberAccess& access) const override {
        bool found = false;
        if constexpr (HoldsNumbers<Value>) {
            Value value = Get(owner);
            found = FieldCodec<Value>::AccessNumber(value, path, access);
            // Setting x of a vector gets the whole value, changes one part and hands all of it
            // back. A query leaves the setter uncalled.
            if (found && access.mode == NumberAccess::Mode::Set) {
                Set(owner, std::move(value));
            }
        }
        return found;
    }

private:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    Value Get(void* owner) const { return std::invoke(getter_, OwnerAs<T>(owner)); }
    void Set(void* owner, Value value) const { std::invoke(setter_, OwnerAs<T>(owner), std::move(value)); }

    Getter getter_;
    Setter setter_;
};

} // namespace Engine::FieldDetail
