#pragma once

#include "core/vocabulary.h"

#include <concepts>
#include <functional>
#include <vector>

namespace Quarlow::G7::Scene::PathFinding {

/// Knows its position in the queue that holds it; -1 after it was popped.
template <class T>
concept IIndexedObject = std::same_as<decltype(T::Index), int>;

/// A binary min-heap of objects that live elsewhere and outlast their stay in it.
template <IIndexedObject T, class Less = std::less<T>>
class PriorityQueue {
public:
    explicit PriorityQueue(std::size_t capacity = 0) { items_.reserve(capacity); }

    int Count() const { return static_cast<int>(items_.size()); }
    /// Null when empty.
    T* Peek() const { return items_.empty() ? nullptr : items_.front(); }
    void Clear() { items_.clear(); }

    /// Returns the item's position.
    int Push(T& item) {
        item.Index = Count();
        items_.push_back(&item);
        while (item.Index > 0 && Precedes(item.Index, (item.Index - 1) / 2)) {
            Swap(item.Index, (item.Index - 1) / 2);
        }
        return item.Index;
    }

    /// Raises `IndexOutOfRange` when empty.
    T& Pop() {
        T& top = *At(items_, 0);
        Swap(0, Count() - 1);
        items_.pop_back();
        top.Index = -1;
        for (int parent = 0, least = LeastOfFamily(0); least != parent; least = LeastOfFamily(parent)) {
            Swap(parent, least);
            parent = least;
        }
        return top;
    }

    /// Moves an item whose key has changed. It passes its neighbours in the array, not its parents, so later
    /// pops may be slightly out of order. The shapes of corridors and walks depend on that.
    void Update(T& item) {
        CheckIndex(item.Index, items_.size());
        while (item.Index > 0 && Precedes(item.Index, item.Index - 1)) {
            Swap(item.Index - 1, item.Index);
        }
        while (item.Index + 1 < Count() && Precedes(item.Index + 1, item.Index)) {
            Swap(item.Index + 1, item.Index);
        }
    }

private:
    bool Precedes(int i, int j) const { return Less()(*items_[i], *items_[j]); }

    /// Among equals the parent wins, then the left child.
    int LeastOfFamily(int parent) const {
        int least = parent;
        for (const int child : {2 * parent + 1, 2 * parent + 2}) {
            if (child < Count() && Precedes(child, least)) {
                least = child;
            }
        }
        return least;
    }

    void Swap(int i, int j) {
        std::swap(items_[i], items_[j]);
        items_[i]->Index = i;
        items_[j]->Index = j;
    }

    std::vector<T*> items_;
};

} // namespace Quarlow::G7::Scene::PathFinding
