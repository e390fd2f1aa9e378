#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace Base {

/// A last-in, first-out stack that keeps its first `N` elements in place, so that a walk of a shallow tree
/// allocates nothing, while a deep one takes what it needs. For the explicit stacks of walks whose depth
/// content chooses.
template <class T, std::size_t N = 32>
class SmallStack {
public:
    bool Empty() const { return few_ == 0; }

    void Push(T value) {
        if (few_ < N) {
            inPlace_[few_++] = std::move(value);
        } else {
            more_.push_back(std::move(value));
        }
    }

    /// The last pushed, which must exist. Good until the next push or pop.
    T& Back() { return more_.empty() ? inPlace_[few_ - 1] : more_.back(); }

    /// Takes the last pushed, which must exist.
    T Pop() {
        if (!more_.empty()) {
            T value = std::move(more_.back());
            more_.pop_back();
            return value;
        }
        return std::move(inPlace_[--few_]);
    }

private:
    /// The elements in place come first: the overflow holds any only while they are all taken.
    std::array<T, N> inPlace_{};
    std::size_t few_ = 0;
    std::vector<T> more_;
};

} // namespace Base
