#pragma once

#include "base/ordered_table.h"

#include <initializer_list>
#include <vector>

namespace Base {

/// A hash set that enumerates in insertion order, except that a new value takes the position freed last. It
/// starts over when cleared and when its last value goes. A loop that calls out to listeners or scripts
/// should walk `Values()`, which is a copy.
template <class Value, class Hash = KeyHash<Value>>
class OrderedSet {
    using Table = Detail::OrderedTable<Value, Value, Hash>;
    using Lookup = Detail::LookupKey<Value, Hash>;

public:
    using value_type = Value;
    using iterator = typename Table::template Iterator<const Value>;
    using const_iterator = iterator;

    OrderedSet() = default;

    OrderedSet(std::initializer_list<Value> values) {
        for (const Value& value : values) {
            Add(value);
        }
    }

    std::size_t Size() const { return table_.Size(); }
    bool Empty() const { return Size() == 0; }
    bool Contains(Lookup value) const { return table_.Find(value) != nullptr; }

    /// False when the value was already present.
    bool Add(const Value& value) {
        if (Contains(value)) {
            return false;
        }
        table_.Insert(value, value);
        return true;
    }

    bool Remove(Lookup value) {
        const auto removed = table_.Extract(value);
        if (removed && Empty()) {
            Clear();
        }
        return removed != nullptr;
    }

    void Clear() { table_.Clear(); }

    std::vector<Value> Values() const { return std::vector<Value>(begin(), end()); }

    iterator begin() const { return iterator(table_); }
    iterator end() const { return {}; }

private:
    Table table_;
};

} // namespace Base
