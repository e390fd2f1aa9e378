#pragma once

#include "base/errors.h"
#include "base/ordered_table.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Base {

/// A hash map that enumerates in insertion order, except that a new entry takes the position freed last.
/// `Clear` starts over. An entry keeps its address until it is removed. A loop that calls out to listeners or
/// scripts should walk `Keys()` or `Values()`, which are copies.
template <class Key, class Value, class Hash = KeyHash<Key>>
class OrderedMap {
    using Entry = std::pair<const Key, Value>;
    using Table = Detail::OrderedTable<Key, Entry, Hash>;
    using Lookup = Detail::LookupKey<Key, Hash>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = Entry;
    using iterator = typename Table::template Iterator<Entry>;
    using const_iterator = typename Table::template Iterator<const Entry>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    std::size_t Size() const { return table_.Size(); }
    bool Empty() const { return Size() == 0; }
    bool Contains(Lookup key) const { return table_.Find(key) != nullptr; }

    /// Null when the key is absent.
    Value* Find(Lookup key) { return ValueOf(table_.Find(key)); }
    const Value* Find(Lookup key) const { return ValueOf(table_.Find(key)); }

    /// Raises `KeyNotFound` when the key is absent.
    Value& At(Lookup key) { return Existing(key); }
    const Value& At(Lookup key) const { return Existing(key); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value != nullptr ? *value : Insert(key, Value());
    }

    /// Raises `DuplicateKey` when the key is present.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) {
            throw DuplicateKey("An item with the same key has already been added.");
        }
        return Insert(key, std::move(value));
    }

    /// False, and no change, when the key is present.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }

    /// Adds the entry, or replaces its value where it stands.
    void Set(const Key& key, Value value) {
        if (Value* present = Find(key)) {
            [[maybe_unused]] const Value replaced = std::exchange(*present, std::move(value));
        } else {
            Insert(key, std::move(value));
        }
    }

    bool Remove(Lookup key) { return table_.Extract(key) != nullptr; }

    /// Removes the entry and hands over its value.
    std::optional<Value> Take(Lookup key) {
        if (const auto entry = table_.Extract(key)) {
            return std::move(entry->second);
        }
        return std::nullopt;
    }

    void Clear() { table_.Clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(Size());
        for (const Entry& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(Size());
        for (const Entry& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return iterator(table_); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(table_); }
    const_iterator end() const { return {}; }

private:
    static Value* ValueOf(Entry* entry) { return entry != nullptr ? &entry->second : nullptr; }

    Value& Insert(const Key& key, Value&& value) { return table_.Insert(key, key, std::move(value)).second; }

    Value& Existing(Lookup key) const {
        Entry* entry = table_.Find(key);
        if (entry == nullptr) {
            throw KeyNotFound("The given key was not present in the map.");
        }
        return entry->second;
    }

    Table table_;
};

} // namespace Base
