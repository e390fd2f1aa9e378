/*
 * Moves lists, byte strings, arrays and maps between C++ and Lua. `Read` copies a container out of
 * a table or out of its live form, `Push` builds a new Lua value, and `Is` tests only the outer
 * value. The vector and map converters also hand out a `ContainerAccess`, whose functions work
 * directly on a container held in C++; they expect the key in stack slot 2 and a value to be
 * stored in slot 3. Byte containers cross as Lua strings instead, and arrays and spans build on
 * the vector converters.
 */
#pragma once

#include "lua/convert.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Scripting {

template <class T>
concept Byte = std::same_as<T, std::uint8_t> || std::same_as<T, std::byte>;

/// What lists and maps have in common: they come from a table, from nil, or from their own live form.
template <class Container>
struct ContainerConverter {
    // The elements are not looked at, so a table of strings passes for a vector of numbers, and
    // the mismatch shows only in `Read`.
    static bool Is(lua_State* state, int index) {
        return Stack::IsNilOr(state, index, LuaType::Table) || FindLive(state, index);
    }

protected:
    // The search is by exact container type: a live `std::vector<int>` is not found for a
    // `std::vector<float>`.
    static Container* FindLive(lua_State* state, int index) {
        return static_cast<Container*>(Stack::FindPlain(state, index, typeid(Container)));
    }

    // The pointer has lost its type, so it must come from an object of exactly this `Container`.
    static Container& Cast(void* container) { return *static_cast<Container*>(container); }
};

template <class T, class List>
void PushList(lua_State* state, const List& list) {
    // Three bytes become one Lua string of length 3, zeros included, since the length is passed
    // along.
    if constexpr (Byte<T>) {
        Stack::PushText(state, {reinterpret_cast<const char*>(list.data()), list.size()});
    } else {
        Stack::PushTable(state, list.size(), 0);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Converter<T>::Push(state, list[i]);
            // C++ counts from 0 and Lua from 1: `list[0]` lands at position 1.
            Stack::PopIntoList(state, i + 1);
        }
    }
}

template <class T>
struct Converter<std::vector<T>> : ContainerConverter<std::vector<T>> {
    static std::vector<T> Read(lua_State* state, int index) {
        if (const std::vector<T>* live = Converter::FindLive(state, index)) {
            return *live;
        }
        std::vector<T> list;
        const std::size_t size = Stack::ReadListSize(state, index);
        try {
            for (std::size_t position = 1; position <= size; ++position) {
                list.push_back(Converter<T>::Read(state, Stack::PushListElement(state, index, position)));
                // Popping after each element keeps the stack level however long the list is.
                Stack::Pop(state, 1);
            }
        } catch (const BadValue& cause) {
            // The element's own stack index would mean nothing to the caller, so the error is
            // raised again with the index of the list.
            Stack::ThrowBadElement(index, cause);
        }
        return list;
    }

    static void Push(lua_State* state, const std::vector<T>& list) { PushList<T>(state, list); }

    static const ContainerAccess* LiveAccess() {
        // Static, so that the returned pointer stays valid; there is one table of functions for
        // each element type.
        static constexpr ContainerAccess kAccess{&PushElement, &SetElement, &PushKeys, &Size, sizeof(T)};
        return &kAccess;
    }

private:
    static std::size_t Size(void* list) { return Converter::Cast(list).size(); }

    static void PushElement(lua_State* state, void* list) {
        const IntegerRange positions{1, static_cast<std::int64_t>(Size(list))};
        // Reading past either end gives nil, as with a table. An empty list has the range 1 to 0,
        // which no integer fits.
        if (!Stack::IsInteger(state, 2, positions)) {
            return Stack::PushNil(state);
        }
        // A copy, since a finaliser may change the list during the push.
        Converter<T>::Push(state, T(Converter::Cast(list)[Stack::ReadInteger(state, 2, positions) - 1]));
    }

    static void SetElement(lua_State* state, void* container) {
        // The value is converted before the list is touched, so a bad value leaves the list as it
        // was, and the size is taken only afterwards.
        T value = Converter<T>::Read(state, 3);
        std::vector<T>& list = Converter::Cast(container);
        const auto size = static_cast<std::int64_t>(list.size());
        // The range reaches one past the end, which appends: with three elements, position 3
        // replaces the last and position 4 adds one.
        const std::int64_t position = Stack::ReadInteger(state, 2, {1, size + 1});
        if (position > size) {
            list.push_back(std::move(value));
        } else {
            list[position - 1] = std::move(value);
        }
    }

    static void PushKeys(lua_State* state, void* list) {
        Stack::PushTable(state, Size(list), 0);
        // The size is asked for again in each round, since pushing can run finalisers that change
        // the list.
        for (std::size_t position = 1; position <= Size(list); ++position) {
            Converter<std::size_t>::Push(state, position);
            Stack::PopIntoList(state, position);
        }
    }
};

template <Byte T>
struct Converter<std::span<const T>> {
    static bool Is(lua_State* state, int index) { return Stack::IsNilOr(state, index, LuaType::String); }

    static std::span<const T> Read(lua_State* state, int index) {
        const std::string_view text = Stack::ReadText(state, index);
        // Nothing is copied: the span views the text of the Lua string and must not outlive it.
        return {reinterpret_cast<const T*>(text.data()), text.size()};
    }

    static void Push(lua_State* state, std::span<const T> bytes) { PushList<T>(state, bytes); }
};

// More specialised than the general vector converter, so byte vectors take strings, not tables,
// and have no `LiveAccess`.
template <Byte T>
struct Converter<std::vector<T>> : Converter<std::span<const T>> {
    static std::vector<T> Read(lua_State* state, int index) {
        const std::span<const T> bytes = Converter<std::span<const T>>::Read(state, index);
        // The copy frees the result from the lifetime of the Lua string.
        return {bytes.begin(), bytes.end()};
    }
};

/// As a parameter, a span views a list that lasts for the call.
template <class T>
struct Converter<std::span<T>> : Converter<std::vector<std::remove_const_t<T>>> {
    // Only pushing differs from the vector converter. `Read` is inherited and returns a vector,
    // which owns the elements that the span will view.
    static void Push(lua_State* state, std::span<T> list) { PushList<std::remove_const_t<T>>(state, list); }
};

template <class T, std::size_t Size>
struct Converter<std::array<T, Size>> {
    static bool Is(lua_State* state, int index) { return Converter<std::vector<T>>::Is(state, index); }

    static std::array<T, Size> Read(lua_State* state, int index) {
        std::vector<T> list = Converter<std::vector<T>>::Read(state, index);
        // The length must match exactly: an array of 3 accepts neither 2 nor 4 elements. For
        // bytes, that is the length of the string.
        if (list.size() != Size) {
            Stack::ThrowWrongSize(index, Size, list.size());
        }
        std::array<T, Size> array{};
        std::move(list.begin(), list.end(), array.begin());
        return array;
    }

    static void Push(lua_State* state, const std::array<T, Size>& array) { PushList<T>(state, array); }
};

/// `OrderedMap` and the standard maps.
template <class Map>
requires requires {
    typename Map::key_type;
    typename Map::mapped_type;
}
// Any type with `key_type` and `mapped_type` matches; the differences between the map types are
// settled below by `kOrderedMap`.
struct Converter<Map> : ContainerConverter<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static Map Read(lua_State* state, int index) {
        if (const Map* live = Converter::FindLive(state, index)) {
            return *live;
        }
        std::vector<std::pair<Key, Value>> entries = ReadEntries(state, index);
        // Lua's order of traversal differs from run to run, and an `OrderedMap` would keep it.
        if constexpr (kOrderedMap && std::totally_ordered<Key>) {
            std::sort(entries.begin(), entries.end(),
                      [](const auto& left, const auto& right) { return left.first < right.first; });
        }
        Map map;
        for (auto& [key, value] : entries) {
            // Entries whose keys convert to the same `Key` collapse into one, and the later one
            // wins.
            map[key] = std::move(value);
        }
        return map;
    }

    static void Push(lua_State* state, const Map& map) {
        // The size goes to the second count here, where lists use the first.
        Stack::PushTable(state, 0, SizeOf(map));
        for (const auto& [key, value] : map) {
            Converter<Key>::Push(state, key);
            Converter<Value>::Push(state, value);
            Stack::PopIntoMap(state);
        }
    }

    static const ContainerAccess* LiveAccess() {
        static constexpr ContainerAccess kAccess{&PushElement, &SetElement, &PushKeys,
                                                 [](void* map) { return SizeOf(Converter::Cast(map)); },
                                                 sizeof(Key) + sizeof(Value)};
        return &kAccess;
    }

private:
    // The presence of `Keys()` tells `OrderedMap` from the standard maps, and so selects `Size`,
    // `Find` and `Remove` over `size`, `find` and `erase`.
    static constexpr bool kOrderedMap = requires(Map map) { map.Keys(); };

    static std::size_t SizeOf(const Map& map) {
        if constexpr (kOrderedMap) {
            return map.Size();
        } else {
            return map.size();
        }
    }

    static std::vector<std::pair<Key, Value>> ReadEntries(lua_State* state, int index) {
        std::vector<std::pair<Key, Value>> entries;
        // Nil reads as an empty map.
        if (Stack::IsNil(state, index)) {
            return entries;
        }
        const int key = Stack::BeginEntries(state, index);
        try {
            while (Stack::NextEntry(state, index)) {
                // The key sits at slot `key` and its value right above it. Both are read by fixed
                // index, so the order in which the arguments are evaluated does not matter.
                entries.emplace_back(Converter<Key>::Read(state, key),
                                     Converter<Value>::Read(state, key + 1));
            }
        } catch (const BadValue& cause) {
            Stack::ThrowBadElement(index, cause);
        }
        return entries;
    }

    // Returns a copy, which stays valid if the map changes while the value is being pushed.
    static std::optional<Value> Lookup(const Map& map, const Key& key) {
        if constexpr (kOrderedMap) {
            const Value* found = map.Find(key);
            return found ? std::optional<Value>(*found) : std::nullopt;
        } else {
            const auto found = map.find(key);
            return found != map.end() ? std::optional<Value>(found->second) : std::nullopt;
        }
    }

    static void PushElement(lua_State* state, void* map) {
        // A key of the wrong type cannot be in the map, so looking it up gives nil instead of an
        // error.
        if (!Converter<Key>::Is(state, 2)) {
            return Stack::PushNil(state);
        }
        // The qualified name is needed, as the converter's own `Push` would hide the free
        // function.
        Scripting::Push(state, Lookup(Converter::Cast(map), Converter<Key>::Read(state, 2)));
    }

    static void SetElement(lua_State* state, void* container) {
        Map& map = Converter::Cast(container);
        const Key key = Converter<Key>::Read(state, 2);
        if (!Stack::IsNil(state, 3)) {
            // The right side is evaluated first, so a value that fails to convert does not leave
            // an empty entry behind.
            map[key] = Converter<Value>::Read(state, 3);
        } else if constexpr (kOrderedMap) {
            // Assigning nil removes the key, as in a Lua table.
            map.Remove(key);
        } else {
            map.erase(key);
        }
    }

    static void PushKeys(lua_State* state, void* map) {
        // The keys are gathered before any is pushed, so that a change to the map during the push
        // cannot upset the iteration.
        std::vector<Key> keys;
        for (const auto& entry : Converter::Cast(map)) {
            keys.push_back(entry.first);
        }
        PushList<Key>(state, keys);
    }
};

} // namespace Scripting
