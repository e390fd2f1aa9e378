#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Base {

/// SipHash-1-3 under a key drawn afresh in each process, so that whoever writes the keys of a hash index
/// cannot choose ones that all land in one place and make each lookup a scan.
std::uint64_t KeyedHash(std::string_view bytes);
std::uint64_t KeyedHash(std::uint64_t number);

/// The hash of `OrderedMap`, `OrderedSet` and of every other index that outside input fills. Texts and
/// numbers, the keys that input chooses, are keyed; any other type uses `std::hash`, which suits keys that
/// the process makes itself, such as references, or gives its own `KeyHash`.
template <class Key>
struct KeyHash : std::hash<Key> {};

/// The hash of an index whose keys are numbers that the process draws from its own counters: load handles,
/// listener and subscription handles, ids it hands out. No input chooses them, so they need no key, and the
/// plain hash stays inline and is never stored. A number that content, an answer or a script call gives keeps
/// `KeyHash`.
template <class Key>
struct OwnHash : std::hash<Key> {};

/// Text keys can be looked up by `std::string_view`. Not `noexcept`, so that a standard table keeps each
/// key's hash rather than computing it again at every growth.
template <>
struct KeyHash<std::string> {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return KeyedHash(text); }
};

/// Not `noexcept` either, so that each node keeps its hash rather than hashing again at every growth and at
/// each step along a bucket.
template <class Key>
requires std::is_integral_v<Key> || std::is_enum_v<Key>
struct KeyHash<Key> {
    std::size_t operator()(Key key) const {
        if constexpr (std::is_enum_v<Key>) {
            return KeyedHash(static_cast<std::uint64_t>(static_cast<std::underlying_type_t<Key>>(key)));
        } else {
            return KeyedHash(static_cast<std::uint64_t>(key));
        }
    }
};

} // namespace Base
