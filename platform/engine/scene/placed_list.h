#pragma once

#include "engine/scene/ref.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// An ordered list of live engine objects, each of which keeps its own place in it, so that one leaves in
/// constant time however many there are, and its index is known without a search. One that leaves at either
/// end goes at once; one from the middle leaves an empty place, which the next read closes up along with
/// every other, so that a batch of removals costs one pass. `Place(T&)` gives the member that holds the
/// place.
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
    const Ref<T>& operator[](std::size_t index) const { return Members()[index]; }

    /// The member's index among the others.
    std::size_t IndexOf(const T& member) const {
        CloseUp();
        return Place(const_cast<T&>(member)) - front_; // Only read.
    }

    void PushBack(T& member) {
        Place(member) = slots_.size();
        slots_.emplace_back(member);
    }

    /// An index past the end means the end.
    void Insert(std::size_t index, T& member) {
        CloseUp();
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
        } else if (place == front_) {
            for (++front_; front_ < slots_.size() && IsHole(slots_[front_]); --holes_) {
                ++front_;
            }
        } else {
            slots_[place] = nullptr;
            ++holes_;
            firstHole_ = std::min(firstHole_, place);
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
        front_ = holes_ = 0;
        firstHole_ = kNoHole;
    }

private:
    static constexpr std::size_t kNoHole = static_cast<std::size_t>(-1);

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
        Renumber(start);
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
    mutable std::size_t front_ = 0;
    mutable std::size_t holes_ = 0;
    mutable std::size_t firstHole_ = kNoHole;
};

} // namespace Engine
