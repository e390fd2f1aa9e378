#pragma once

#include "core/events/listener_registry.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace Quarlow::Common {

namespace Detail {

template <class Member, class Owner>
Owner* OwnerOf(Member Owner::*);

template <auto Member>
using OwnerOfMember = std::remove_pointer_t<decltype(OwnerOf(Member))>;

} // namespace Detail

/// The usual ways for a front end to find the owner of an event.
template <class Owner>
Ref<Owner> GetOrAddOwner(SceneObject& object) {
    return object.GetOrAddComponent<Owner>();
}

template <class Owner>
Ref<Owner> GetOwner(SceneObject& object) {
    return object.GetComponent<Owner>();
}

/// Adds and removes the listeners of one event of a scene object. `Member` is the event's field in its
/// component, or a method that returns a reference to it. Without an object or an owner, `Add` gives 0 and
/// `Remove` does nothing.
///
///     using DoorOpened = Common::ListenerFrontEnd<&Door::opened>;
///     const int handle = DoorOpened::Add(object, [](float speed, const LuaTable& window) { ... });
template <auto Member, auto FindOwner = &GetOrAddOwner<Detail::OwnerOfMember<Member>>>
class ListenerFrontEnd {
public:
    using Event =
        std::remove_reference_t<std::invoke_result_t<decltype(Member), Detail::OwnerOfMember<Member>&>>;

    static int Add(Ref<SceneObject> object, typename Event::EventDelegate callBack) {
        Event* event = Find(object);
        return event ? event->Subscribe(std::move(callBack)) : 0;
    }

    static int AddLua(Ref<SceneObject> object, LuaFunction luaCallBack, LuaTable luaTable) {
        Event* event = Find(object);
        return event ? event->Subscribe(std::move(luaTable), std::move(luaCallBack)) : 0;
    }

    static void Remove(Ref<SceneObject> object, int handle) {
        if (Event* event = Find(object)) {
            event->Unsubscribe(handle);
        }
    }

private:
    static Event* Find(Ref<SceneObject> object) {
        if (!object) {
            return nullptr;
        }
        // Adding the owner runs callbacks, which may destroy it.
        const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
        const auto owner = FindOwner(*object);
        return owner ? &std::invoke(Member, *owner) : nullptr;
    }
};

/// The same for an event that belongs to no object. `Get` is a function that returns a reference to it.
template <auto Get>
class GlobalListenerFrontEnd {
public:
    using Event = std::remove_reference_t<decltype(Get())>;

    static int Add(typename Event::EventDelegate callBack) { return Get().Subscribe(std::move(callBack)); }

    static int AddLua(LuaFunction luaCallBack, LuaTable luaTable) {
        return Get().Subscribe(std::move(luaTable), std::move(luaCallBack));
    }

    static void Remove(int handle) { Get().Unsubscribe(handle); }
};

/// Binds a front end into a Lua class as "Add<name>Listener" and "Remove<name>Listener":
///
///     auto helper = registry.Class("Game.DoorHelper");
///     Common::BindListeners<DoorOpened>(helper, "DoorOpened");
template <class FrontEnd, class Builder>
void BindListeners(Builder&& builder, const std::string& name) {
    builder.template Static<&FrontEnd::AddLua>("Add" + name + "Listener");
    builder.template Static<&FrontEnd::Remove>("Remove" + name + "Listener");
}

/// The same, but a script may also leave its table out; its listener then gets only the payload.
template <class FrontEnd, class Builder>
void BindBothListenerForms(Builder&& builder, const std::string& name) {
    BindListeners<FrontEnd>(builder, name);
    builder.template Static<&FrontEnd::Add>("Add" + name + "Listener");
}

} // namespace Quarlow::Common
