#pragma once

#include "base/json_fwd.h"
#include "base/keyed_hash.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Base {
namespace Detail {

/// What a JSON object's members are looked up by.
template <class K>
concept JsonKey = std::is_convertible_v<const K&, std::string_view>;

} // namespace Detail

/// The members of a JSON object, in the order they were added, found by a hash index of their positions.
/// Small objects, where a scan is as quick, keep no index. Removing a member moves those after it up a place,
/// and rebuilds the index. Comparison goes by position, as the text reads.
template <class Key, class Value, class IgnoredLess, class Allocator>
class JsonObject {
    static_assert(std::is_convertible_v<const Key&, std::string_view>, "JSON keys are text");

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    explicit JsonObject(const Allocator& allocator) : entries_(allocator) {}

    /// A key met again keeps its first value.
    template <std::input_iterator It>
    JsonObject(It first, It last, const Allocator& allocator = Allocator()) : entries_(allocator) {
        insert(first, last);
    }

    JsonObject(std::initializer_list<value_type> entries, const Allocator& allocator = Allocator())
        : JsonObject(entries.begin(), entries.end(), allocator) {}

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }

    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    size_type max_size() const noexcept { return std::min<size_type>(entries_.max_size(), kNoPosition - 1); }
    /// Growth moves the members, as a vector's does.
    size_type capacity() const noexcept { return entries_.capacity(); }

    void clear() noexcept {
        entries_.clear();
        slots_.clear();
    }

    /// A present key keeps its value, and the new one is dropped.
    template <Detail::JsonKey K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const std::size_t found = Position(key); found != kNoPosition) {
            return {begin() + static_cast<std::ptrdiff_t>(found), false};
        }
        if (entries_.size() >= max_size()) {
            throw std::length_error("too many members in a JSON object");
        }
        entries_.emplace_back(std::forward<K>(key), std::forward<V>(value));
        try {
            Index(entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return {std::prev(end()), true};
    }

    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return emplace(entry.first, std::move(entry.second));
    }

    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) {
            emplace(first->first, first->second);
        }
    }

    template <Detail::JsonKey K>
    Value& operator[](K&& key) {
        return emplace(std::forward<K>(key), Value()).first->second;
    }

    template <Detail::JsonKey K>
    const Value& operator[](const K& key) const {
        return at(key);
    }

    template <Detail::JsonKey K>
    Value& at(const K& key) {
        return Existing(*this, key);
    }

    template <Detail::JsonKey K>
    const Value& at(const K& key) const {
        return Existing(*this, key);
    }

    template <Detail::JsonKey K>
    iterator find(const K& key) {
        return At(*this, Position(key));
    }

    template <Detail::JsonKey K>
    const_iterator find(const K& key) const {
        return At(*this, Position(key));
    }

    template <Detail::JsonKey K>
    size_type count(const K& key) const {
        return Position(key) != kNoPosition ? 1 : 0;
    }

    template <Detail::JsonKey K>
    size_type erase(const K& key) {
        const iterator found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }

    iterator erase(iterator position) { return erase(position, std::next(position)); }

    iterator erase(iterator first, iterator last) {
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(begin(), first);
        if (removed == 0) {
            return first;
        }
        // The key is const, so the members after the gap are moved into it by being made anew.
        for (iterator it = first; std::next(it, removed) != end(); ++it) {
            it->~value_type();
            new (std::addressof(*it)) value_type(std::move(*std::next(it, removed)));
        }
        for (auto i = removed; i > 0; --i) {
            entries_.pop_back();
        }
        Reindex();
        return begin() + offset;
    }

    friend bool operator==(const JsonObject& left, const JsonObject& right) {
        return left.entries_ == right.entries_;
    }

    friend auto operator<=>(const JsonObject& left, const JsonObject& right) {
        return left.entries_ <=> right.entries_;
    }

private:
    /// Below this many members a scan is as quick as the index.
    static constexpr std::size_t kIndexedFrom = 16;
    static constexpr std::size_t kNoPosition = std::numeric_limits<std::uint32_t>::max();

    /// The hash of a member's key, and its position plus one, which is 0 in a free slot.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = 0;
    };

    template <class Self>
    static auto At(Self& self, std::size_t position) {
        return position == kNoPosition ? self.end() : self.begin() + static_cast<std::ptrdiff_t>(position);
    }

    template <class Self, class K>
    static auto& Existing(Self& self, const K& key) {
        const std::size_t position = self.Position(key);
        if (position == kNoPosition) {
            throw std::out_of_range("key not found");
        }
        return self.entries_[position].second;
    }

    /// The low bits pick the slot, so an index of up to 2^32 slots needs no more.
    static std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(KeyedHash(key)); }

    std::size_t Position(std::string_view key) const {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (std::string_view(entries_[i].first) == key) {
                    return i;
                }
            }
            return kNoPosition;
        }
        const std::uint32_t hash = HashOf(key);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot taken = slots_[slot];
            if (taken.position == 0) {
                return kNoPosition;
            }
            if (taken.hash == hash && std::string_view(entries_[taken.position - 1].first) == key) {
                return taken.position - 1;
            }
        }
    }

    /// Adds the member at `position`, the last, to the index, which is kept at most half full.
    void Index(std::size_t position) {
        if (entries_.size() < kIndexedFrom) {
            return;
        }
        if (2 * entries_.size() <= slots_.size()) {
            Place(slots_, SlotOf(position));
        } else if (slots_.empty()) {
            Reindex();
        } else {
            std::vector<Slot> slots(std::bit_ceil(4 * entries_.size()));
            for (const Slot taken : slots_) {
                if (taken.position != 0) {
                    Place(slots, taken);
                }
            }
            Place(slots, SlotOf(position));
            slots_ = std::move(slots);
        }
    }

    /// Should there be no memory for the index, the members are scanned until it is built.
    void Reindex() {
        slots_.clear();
        if (entries_.size() < kIndexedFrom) {
            return;
        }
        std::vector<Slot> slots(std::bit_ceil(4 * entries_.size()));
        for (std::size_t position = 0; position < entries_.size(); ++position) {
            Place(slots, SlotOf(position));
        }
        slots_ = std::move(slots);
    }

    Slot SlotOf(std::size_t position) const {
        return {HashOf(entries_[position].first), static_cast<std::uint32_t>(position + 1)};
    }

    static void Place(std::vector<Slot>& slots, Slot entry) {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = entry.hash & mask;
        while (slots[slot].position != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = entry;
    }

    Container entries_;
    /// Empty, or a power of two in size.
    std::vector<Slot> slots_;
};

} // namespace Base
