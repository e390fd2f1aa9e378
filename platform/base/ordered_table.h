#pragma once

#include "base/keyed_hash.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Base {

namespace Detail {

template <class Key, class Hash>
using LookupKey =
    std::conditional_t<std::is_same_v<Hash, KeyHash<std::string>>, std::string_view, const Key&>;

/// The storage of `OrderedMap` and `OrderedSet`: entries at numbered positions, found through a hash index.
/// An entry is destroyed only once the table is consistent again, so its destructor may use the table.
template <class Key, class Entry, class Hash>
class OrderedTable {
    using Entries = std::vector<std::unique_ptr<Entry>>;

public:
    /// Walks by position, so it survives any change to the table but the removal of its own entry, after
    /// which it can still be advanced.
    template <class Element>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Element>;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        /// The end.
        Iterator() = default;
        explicit Iterator(const OrderedTable& table) : entries_(&table.entries_) { SkipFreePositions(); }

        Element& operator*() const { return *(*entries_)[position_]; }
        Element* operator->() const { return &**this; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            ++position_;
            SkipFreePositions();
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        void SkipFreePositions() {
            while (position_ < entries_->size() && !(*entries_)[position_]) {
                ++position_;
            }
            if (position_ >= entries_->size()) {
                *this = Iterator();
            }
        }

        const Entries* entries_ = nullptr;
        std::size_t position_ = 0;
    };

    OrderedTable() = default;
    OrderedTable(OrderedTable&&) noexcept = default;
    ~OrderedTable() { Clear(); }

    OrderedTable(const OrderedTable& other) : free_(other.free_), positions_(other.positions_) {
        entries_.reserve(other.entries_.size());
        for (const auto& entry : other.entries_) {
            entries_.push_back(entry ? std::make_unique<Entry>(*entry) : nullptr);
        }
    }

    OrderedTable& operator=(OrderedTable other) noexcept {
        entries_.swap(other.entries_);
        free_.swap(other.free_);
        positions_.swap(other.positions_);
        return *this;
    }

    std::size_t Size() const { return positions_.size(); }

    Entry* Find(LookupKey<Key, Hash> key) const {
        const auto found = positions_.find(key);
        return found != positions_.end() ? entries_[found->second].get() : nullptr;
    }

    /// The key must be new.
    template <class... Args>
    Entry& Insert(const Key& key, Args&&... entryArgs) {
        auto entry = std::make_unique<Entry>(std::forward<Args>(entryArgs)...);
        if (free_.empty()) {
            entries_.emplace_back();
            free_.push_back(entries_.size() - 1);
        }
        const std::size_t position = free_.back();
        positions_.emplace(key, position);
        free_.pop_back();
        entries_[position] = std::move(entry);
        return *entries_[position];
    }

    /// Null when the key is absent.
    std::unique_ptr<Entry> Extract(LookupKey<Key, Hash> key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) {
            return nullptr;
        }
        const std::size_t position = found->second;
        free_.push_back(position);
        positions_.erase(found);
        return std::move(entries_[position]);
    }

    void Clear() {
        const Entries removed = std::exchange(entries_, Entries());
        free_.clear();
        positions_.clear();
    }

private:
    /// Null at a free position.
    Entries entries_;
    /// The position freed last is at the back.
    std::vector<std::size_t> free_;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> positions_;
};

} // namespace Detail
} // namespace Base
