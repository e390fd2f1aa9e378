/*
 * Keeps the items in a vector of optional slots used as a ring: position 0 lies at `head_`, and
 * `Slot` wraps later positions from the vector's end back to its start. `AddTail` and `AddHead`
 * first go through `MakeRoom`, which replaces a full ring, and both removals go through `Take`,
 * which empties the slot. These paths and `Clear` raise `version_`, which an enumerator compares
 * with its own copy to notice a change. An enumerator holds a plain pointer, so the deque must
 * outlive it.
 */
#pragma once

#include "base/errors.h"
#include "base/format.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

namespace Quarlow::Common::DataStructures {

/// A double-ended queue on a ring. One thread at a time.
template <class T>
class Deque {
public:
    /// Walks from head to tail. It raises once the deque has changed.
    class Enumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Enumerator(const Deque& deque) : deque_(&deque), version_(deque.version_) {}

        /// Steps to the next item, at first the head; false when there is none.
        bool MoveNext() {
            CheckVersion();
            // From `kNotStarted`, -1 + 1 gives position 0, or `kEnded` at once if the deque is
            // empty. An ended enumerator must stay put, since -2 + 1 would make it look not
            // started.
            if (index_ != kEnded) {
                index_ = index_ + 1 < deque_->count_ ? index_ + 1 : kEnded;
            }
            return index_ != kEnded;
        }

        const T& Current() const {
            if (index_ < 0) {
                throw Base::InvalidOperation(index_ == kEnded ? "enumerator has ended"
                                                              : "enumerator not started");
            }
            CheckVersion();
            return deque_->GetItem(index_);
        }

        void Reset() {
            CheckVersion();
            index_ = kNotStarted;
        }

        const T& operator*() const { return Current(); }
        bool operator==(std::default_sentinel_t) const { return index_ == kEnded; }
        void operator++(int) { MoveNext(); }
        Enumerator& operator++() {
            MoveNext();
            return *this;
        }

    private:
        static constexpr int kNotStarted = -1;
        static constexpr int kEnded = -2;

        void CheckVersion() const {
            if (version_ != deque_->version_) {
                throw Base::InvalidOperation("do not change deque when enumerating");
            }
        }

        const Deque* deque_;
        unsigned version_;
        int index_ = kNotStarted;
    };

    Deque() = default;

    explicit Deque(int capacity) {
        if (capacity < 0) {
            throw Base::ArgumentOutOfRange("The capacity must be greater than 0.");
        }
        items_.resize(capacity);
    }

    /// Adding at the head reverses the order.
    template <std::ranges::input_range Range>
    Deque(const Range& collection, bool addAtTail) : Deque(kDefaultCapacity) {
        for (const T& item : collection) {
            addAtTail ? AddTail(item) : AddHead(item);
        }
    }

    /// Copied also where it could be moved, so that no deque is left with a count but no ring.
    Deque(const Deque&) = default;
    Deque& operator=(const Deque&) = default;

    int Capacity() const { return static_cast<int>(items_.size()); }
    int Count() const { return count_; }

    // The item comes by value, so one from this same deque can be passed: its copy exists before
    // `MakeRoom` replaces the ring.
    void AddTail(T item) {
        MakeRoom();
        items_[Slot(count_)] = std::move(item);
        ++count_;
    }

    void AddHead(T item) {
        MakeRoom();
        // One step back without a negative remainder: with `head_` 0 and a capacity of 4, (0 + 3)
        // % 4 gives slot 3.
        head_ = Slot(Capacity() - 1);
        items_[head_] = std::move(item);
        ++count_;
    }

    // On an empty deque the position is -1, which `Take` refuses before it works out a slot.
    T RemoveTail() { return Take(count_ - 1); }

    T RemoveHead() {
        T item = Take(0);
        // The head steps on only after `Take`, which counts its position from the old head.
        head_ = Slot(1);
        return item;
    }

    /// Keeps the capacity.
    void Clear() {
        for (std::optional<T>& slot : items_) {
            slot.reset();
        }
        head_ = count_ = 0;
        ++version_;
    }

    // Both checks come before the first write, so a refused call leaves the array as it was. An
    // index equal to the array's length passes, which lets an empty deque be copied there.
    void CopyTo(std::span<T> targetArray, int targetIndex) const {
        if (targetIndex < 0 || targetIndex > std::ssize(targetArray)) {
            throw Base::ArgumentOutOfRange("targetIndex");
        }
        if (std::ssize(targetArray) - targetIndex < count_) {
            throw Base::ArgumentError("no enough space to store items");
        }
        for (const T& item : *this) {
            targetArray[targetIndex++] = item;
        }
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Enumerator begin() const { return ++GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    /// One line for each slot of the ring.
    std::string ToString() const {
        // `Slot` divides by the capacity, which can be 0 when there are no items.
        const int last = count_ > 0 ? Slot(count_ - 1) : 0;
        std::string text;
        for (int slot = 0; slot < Capacity(); ++slot) {
            text += Base::Format("{0} : {1}{2}{3}\n", slot, items_[slot], slot == head_ ? " (Head)" : "",
                                 slot == last ? " (Tail)" : "");
        }
        return text;
    }

    void PrintToConsole() const { std::fputs(ToString().c_str(), stdout); }

private:
    static constexpr int kDefaultCapacity = 4;

    /// The ring must not be of capacity 0.
    int Slot(int position) const { return (head_ + position) % Capacity(); }
    const T& GetItem(int position) const { return *items_[Slot(position)]; }

    void MakeRoom() {
        ++version_;
        if (count_ < Capacity()) {
            return;
        }
        // A full ring of 4 becomes one of (4 + 1) * 2 = 10. Its items go to slots 0 to 3 in queue
        // order, so the head starts again at 0.
        std::vector<std::optional<T>> ring(items_.empty() ? kDefaultCapacity : (count_ + 1) * 2);
        for (int position = 0; position < count_; ++position) {
            ring[position] = std::move(items_[Slot(position)]);
        }
        items_ = std::move(ring);
        head_ = 0;
    }

    T Take(int position) {
        if (count_ == 0) {
            throw Base::Error("Empty Queue");
        }
        std::optional<T>& slot = items_[Slot(position)];
        T item = std::move(*slot);
        slot.reset();
        --count_;
        ++version_;
        return item;
    }

    std::vector<std::optional<T>> items_;
    int head_ = 0;
    int count_ = 0;
    unsigned version_ = 0;
};

} // namespace Quarlow::Common::DataStructures
