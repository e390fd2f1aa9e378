#pragma once

#include "engine/scene/ref.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// An ordered list of live engine objects, each of which keeps its own place in it, so that one leaves in
/// constant time however many there are, and its index is known without a search. One that leaves at either
/// end goes at once; one from the middle leaves an empty place, which the next read closes up along with
/// every other, so that a batch of removals costs one pass. Until then a read by index, or of a member's
/// index, counts past the empty places in a tree of counts, in logarithmic time, so that removals and reads
/// taking turns never close up the list each time. `Place(T&)` gives the member that holds the place.
///
/// Main thread only. A read is a view of the members in order, good until the list next changes.
template <class T, std::size_t& (*Place)(T&)>
class PlacedList {
public:
    using View = std::span<const Ref<T>>;

    View Members() const {
        CloseUp();
        return {slots_.data() + front_, slots_.size() - front_};
    }
    operator View() const { return Members(); }
    auto begin() const { return Members().begin(); }
    auto end() const { return Members().end(); }
    std::size_t size() const { return slots_.size() - front_ - holes_; }
    bool empty() const { return size() == 0; }
    const Ref<T>& operator[](std::size_t index) const {
        if (holes_ == 0 || front_ + index < firstHole_) {
            return slots_[front_ + index];
        }
        return slots_[CountedPlace(index)];
    }

    /// The member's index among the others.
    std::size_t IndexOf(const T& member) const {
        const std::size_t place = Place(const_cast<T&>(member)); // Only read.
        if (holes_ == 0 || place < firstHole_) {
            return place - front_;
        }
        return CountBefore(place);
    }

    void PushBack(T& member) {
        Place(member) = slots_.size();
        slots_.emplace_back(member);
        if (!counts_.empty()) {
            // The new node covers the places of the nodes that end just before it.
            const std::size_t node = slots_.size();
            counts_.push_back(1 + CountBefore(node - 1) - CountBefore(node - Lowest(node)));
        }
    }

    /// An index past the end means the end.
    void Insert(std::size_t index, T& member) {
        CloseUp();
        counts_.clear();
        if (index >= size()) {
            return PushBack(member);
        }
        if (index == 0 && front_ > 0) {
            slots_[--front_] = member;
            Place(member) = front_;
            return;
        }
        slots_.emplace(slots_.begin() + static_cast<std::ptrdiff_t>(front_ + index), member);
        Renumber(front_ + index);
    }

    /// Does nothing for one that is not a member.
    void Remove(T& member) {
        const std::size_t place = Place(member);
        if (place >= slots_.size() || place < front_ || slots_[place] != Ref<T>(&member)) {
            return;
        }
        if (place + 1 == slots_.size()) {
            slots_.pop_back();
            for (; slots_.size() > front_ && IsHole(slots_.back()); --holes_) {
                slots_.pop_back();
            }
            if (!counts_.empty()) {
                // Each node counts places that end at it, so those left keep their counts.
                counts_.resize(slots_.size() + 1);
            }
        } else if (place == front_) {
            for (++front_; front_ < slots_.size() && IsHole(slots_[front_]); --holes_) {
                ++front_;
            }
            Uncount(place);
        } else {
            slots_[place] = nullptr;
            ++holes_;
            firstHole_ = std::min(firstHole_, place);
            Uncount(place);
        }
        if (empty()) {
            Clear();
        } else if (front_ > size()) {
            // The room freed at the front is given back once it outgrows the members.
            CloseUpFrom(0);
        } else if (holes_ > size()) {
            CloseUp();
        }
    }

    void Clear() {
        slots_.clear();
        counts_.clear();
        front_ = holes_ = 0;
        firstHole_ = kNoHole;
    }

private:
    static constexpr std::size_t kNoHole = static_cast<std::size_t>(-1);

    /// The lowest bit that is set.
    static std::size_t Lowest(std::size_t node) { return node & (~node + 1); }

    static bool IsHole(const Ref<T>& slot) { return slot == Ref<T>(); }

    void CloseUp() const {
        if (holes_ > 0) {
            CloseUpFrom(std::max(firstHole_, front_));
        }
    }

    /// Moves the members from that place on down over the empty places; from 0, those from the front too.
    void CloseUpFrom(std::size_t start) const {
        std::size_t to = start;
        for (std::size_t from = start == 0 ? front_ : start; from < slots_.size(); ++from) {
            if (!IsHole(slots_[from])) {
                slots_[to++] = slots_[from];
            }
        }
        slots_.resize(to);
        if (start == 0) {
            front_ = 0;
        }
        holes_ = 0;
        firstHole_ = kNoHole;
        counts_.clear();
        Renumber(start);
    }

    /// The members in the places before that one.
    std::size_t CountBefore(std::size_t place) const {
        CountMembers();
        std::size_t count = 0;
        for (std::size_t node = place; node > 0; node -= Lowest(node)) {
            count += counts_[node];
        }
        return count;
    }

    /// The place of the member at that index.
    std::size_t CountedPlace(std::size_t index) const {
        CountMembers();
        std::size_t place = 0;
        std::size_t left = index + 1;
        for (std::size_t step = std::bit_floor(slots_.size()); step > 0; step >>= 1) {
            if (place + step < counts_.size() && counts_[place + step] < left) {
                place += step;
                left -= counts_[place];
            }
        }
        return place;
    }

    /// Builds the tree of counts, once a read needs it after the list gained empty places.
    void CountMembers() const {
        if (!counts_.empty()) {
            return;
        }
        counts_.assign(slots_.size() + 1, 0);
        for (std::size_t node = 1; node < counts_.size(); ++node) {
            counts_[node] += node > front_ && !IsHole(slots_[node - 1]) ? 1 : 0;
            if (const std::size_t above = node + Lowest(node); above < counts_.size()) {
                counts_[above] += counts_[node];
            }
        }
    }

    /// A place that no longer holds a member.
    void Uncount(std::size_t place) {
        if (!counts_.empty()) {
            for (std::size_t node = place + 1; node < counts_.size(); node += Lowest(node)) {
                --counts_[node];
            }
        }
    }

    void Renumber(std::size_t from) const {
        for (std::size_t place = from; place < slots_.size(); ++place) {
            if (T* member = slots_[place].Get()) {
                Place(*member) = place;
            }
        }
    }

    /// Those in [`front_`, end) in order, with `holes_` empty places among them, the first at `firstHole_` or
    /// later. Members are never empty references.
    mutable std::vector<Ref<T>> slots_;
    /// While there are empty places, and once a read has needed it: a tree of counts in which node n (from 1)
    /// holds the number of members in the `n & -n` places that end with place n - 1. Empty otherwise.
    mutable std::vector<std::size_t> counts_;
    mutable std::size_t front_ = 0;
    mutable std::size_t holes_ = 0;
    mutable std::size_t firstHole_ = kNoHole;
};

} // namespace Engine
